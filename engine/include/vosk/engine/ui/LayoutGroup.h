#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/ui/ILayoutElement.h"

namespace Vosk::Engine::UI {

class RectTransform;

// Where the children sit in spare room: upper/middle/lower × left/center/right.
enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// Places its active children in a row or a column: padding, spacing, the
// alignment of the block, and whether it sets the children's sizes (from
// what they prefer, spreading spare room to the flexible ones).
class LayoutGroup : public Component, public ILayoutElement {
public:
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    float spacing = 0.0f;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    bool IsVertical() const { return _vertical; }
    // Sets the children's positions and (where controlled) sizes along `axis`.
    void SetChildrenAlongAxis(int axis);

    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int axis) const override;

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct Totals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    struct ChildSizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    // The children a layout places, in a list kept for reuse.
    const std::vector<RectTransform*>& Children() const;
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    Totals CalculateAlongAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    float PaddingAlong(int axis) const { return axis == 0 ? padding.x + padding.y : padding.z + padding.w; }

    bool _vertical;
    mutable std::vector<RectTransform*> _children;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace Vosk::Engine::UI
