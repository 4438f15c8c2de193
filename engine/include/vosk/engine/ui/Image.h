#pragma once
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "vosk/engine/ui/Graphic.h"

namespace Vosk::Engine {
class Material;
class Sprite;
}  // namespace Vosk::Engine

namespace Vosk::Engine::UI {

// A sprite (or a plain colour without one) in the rectangle: stretched, sliced
// into nine parts around fixed corners, or filled to a fraction (bars,
// loaders). The material may turn it grey.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Horizontal fills grow from the left (0) or right (1), vertical ones
    // from the bottom (0) or top (1).
    enum class FillOrigin { Start = 0, End = 1 };

    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<const Material> material;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool preserveAspect = false;
    // Sliced: the fixed corners in sprite pixels (left, bottom, right, top),
    // drawn at `pixelsPerUnitMultiplier` canvas units per sprite pixel.
    glm::vec4 border{0.0f};
    float pixelsPerUnitMultiplier = 1.0f;

    // The sprite of that name from the sprite library, with its slicing
    // border; a name it does not know leaves the image plain (and warns).
    void SetSprite(std::string_view spriteName);

    float FillAmount() const { return _fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float amount);

    // The shader of the material the card art turns grey with.
    static constexpr const char* GRAYSCALE_SHADER = "UI/Grayscale";
    // Shared materials for designer records: the plain one and the grey one.
    static const std::shared_ptr<const Material>& RegularMaterial();
    static const std::shared_ptr<const Material>& GrayscaleMaterial();
    bool IsGrayscale() const;

    void Paint(Canvas2D& list, const PaintContext& context) const override;

private:
    void PaintSimple(Canvas2D& list, const glm::vec4& color) const;
    void PaintSliced(Canvas2D& list, const glm::vec4& color) const;
    void PaintFilled(Canvas2D& list, const glm::vec4& color) const;

    float _fillAmount = 1.0f;
};

}  // namespace Vosk::Engine::UI
