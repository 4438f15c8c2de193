#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Engine {
class Texture;
}

namespace Vosk::Engine::UI {

// Paints smooth-edged shapes into a rectangle of a texture: the icons and card
// art the game draws itself. Coordinates are pixels from the rectangle's
// bottom-left corner; colours are straight-alpha RGBA 0..1, laid over what is
// already there.
class ShapePainter {
public:
    ShapePainter(Texture& texture, int x, int y, int width, int height);

    glm::vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    glm::vec2 Centre() const { return Size() * 0.5f; }

    void Clear(const glm::vec4& color);
    void FillCircle(const glm::vec2& centre, float radius, const glm::vec4& color);
    void Ring(const glm::vec2& centre, float radius, float width, const glm::vec4& color);
    void FillEllipse(const glm::vec2& centre, const glm::vec2& radii, const glm::vec4& color);
    // `rect` is x, y, width, height.
    void FillRoundedRect(const glm::vec4& rect, float radius, const glm::vec4& color);
    // Bottom colour to top colour.
    void FillRoundedRectGradient(const glm::vec4& rect, float radius, const glm::vec4& bottom, const glm::vec4& top);
    // A stroke with round ends.
    void Line(const glm::vec2& from, const glm::vec2& to, float width, const glm::vec4& color);
    void Polyline(const std::vector<glm::vec2>& points, float width, const glm::vec4& color);
    // Counter-clockwise from `fromDegrees` to `toDegrees` (0 is +x), round ends.
    void Arc(const glm::vec2& centre, float radius, float fromDegrees, float toDegrees, float width,
             const glm::vec4& color);
    // Any simple polygon (even-odd filling), corners in order.
    void FillPolygon(const std::vector<glm::vec2>& points, const glm::vec4& color);
    void FillStar(const glm::vec2& centre, float outerRadius, float innerRadius, int points, float rotationDegrees,
                  const glm::vec4& color);

    static std::vector<glm::vec2> RegularPolygon(const glm::vec2& centre, float radius, int sides,
                                                 float rotationDegrees);

private:
    template <class Coverage>
    void Cover(glm::vec2 min, glm::vec2 max, const glm::vec4& color, Coverage coverage);
    void Blend(int x, int y, const glm::vec4& color, float coverage);

    Texture& _texture;
    int _x;
    int _y;
    int _width;
    int _height;
};

}  // namespace Vosk::Engine::UI
