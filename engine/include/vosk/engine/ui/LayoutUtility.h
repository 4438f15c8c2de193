#pragma once

namespace Vosk::Engine::UI {

class RectTransform;

// The sizes an object asks for along an axis (0 horizontal, 1 vertical), from
// all its layout parts: the highest priority speaks, the largest value wins
// among equals; nothing said means 0. Preferred is never below min.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

class LayoutUtility {
public:
    // All three at once, in one look at the object's parts.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether a layout group should place this child.
    static bool TakesPartInLayout(const RectTransform& rect);
};

}  // namespace Vosk::Engine::UI
