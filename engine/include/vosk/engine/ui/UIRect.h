#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace Vosk::Engine::UI {

// The engine layer of user-interface objects; pointer queries tell UI hits
// from the world by it.
constexpr int UI_LAYER = 5;

// An axis-aligned rectangle: x, y of its bottom-left corner, then its size.
struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included, so a tap on the border of a button still counts.
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    glm::vec4 ToVec4() const { return {x, y, width, height}; }

    static UIRect FromMinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    // Empty (zero size) when the two do not overlap.
    static UIRect Intersection(const UIRect& a, const UIRect& b) {
        const glm::vec2 min = glm::max(a.Min(), b.Min());
        const glm::vec2 max = glm::max(min, glm::min(a.Max(), b.Max()));
        return FromMinMax(min, max);
    }
};

}  // namespace Vosk::Engine::UI
