/*
 * Sizes and places child rectangles in a row or a column. Each axis is handled on its own: either
 * the children follow one another along it, or each child is fitted across it separately. The same
 * per-child sizes feed the totals reported to a parent layout and the placement in
 * SetChildrenAlongAxis, so the two agree. Sizes must be settled on the group itself before its
 * children are placed.
 */
#include "vosk/engine/ui/LayoutGroup.h"

#include <algorithm>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/LayoutUtility.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
// Children are placed from the parent's top-left corner, as layouts read.
void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    glm::vec2 anchorMin = child.AnchorMin();
    glm::vec2 anchorMax = child.AnchorMax();
    // Both anchors go to the left edge, or to the top edge since y grows upwards, so that
    // SizeDelta is the plain size on this axis.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    // The setters walk the child's subtree, so they are skipped when nothing changes.
    if (anchorMin != child.AnchorMin() || anchorMax != child.AnchorMax()) child.SetAnchors(anchorMin, anchorMax);
    glm::vec2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    if (sizeDelta != child.SizeDelta()) child.SetSizeDelta(sizeDelta);
    glm::vec2 anchored = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // Converts the distance from the corner to the near side into a pivot position. For position
    // 10, size 40 and pivot 0.25, x is 10 + 10 = 20, while y is -10 - 30 = -40.
    anchored[axis] = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
    child.SetAnchoredPosition(anchored);
}
}  // namespace

// Refills and returns one shared list, so a reference from an earlier call shows the new contents
// and its iterators are no longer valid. Don't call this on the same group while looping over the
// result.
const std::vector<RectTransform*>& LayoutGroup::Children() const {
    _children.clear();
    for (Transform* child : transform().Children()) {
        RectTransform* rect = RectTransform::Of(child->gameObject());
        if (rect && LayoutUtility::TakesPartInLayout(*rect)) _children.push_back(rect);
    }
    return _children;
}

LayoutGroup::ChildSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes sizes;
    if (control) {
        const LayoutSizes asked = LayoutUtility::GetSizes(child, axis);
        sizes.min = asked.min;
        sizes.preferred = asked.preferred;
        sizes.flexible = asked.flexible;
    } else {
        // A child whose size is not controlled counts with its present size as both minimum and
        // preferred, so it neither shrinks nor asks for more.
        sizes.min = sizes.preferred = child.Size()[axis];
    }
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutGroup::Totals LayoutGroup::CalculateAlongAxis(int axis) const {
    const float pad = PaddingAlong(axis);
    // True when the axis crosses the direction of the children, such as the width of a vertical
    // group.
    const bool across = _vertical != (axis == 1);
    Totals totals{pad, pad, 0.0f};
    const auto& children = Children();
    for (const RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        if (across) {
            // Across, the largest child decides; along the direction, sizes and gaps add up.
            totals.min = std::max(sizes.min + pad, totals.min);
            totals.preferred = std::max(sizes.preferred + pad, totals.preferred);
            totals.flexible = std::max(sizes.flexible, totals.flexible);
        } else {
            totals.min += sizes.min + spacing;
            totals.preferred += sizes.preferred + spacing;
            totals.flexible += sizes.flexible;
        }
    }
    // The loop adds a gap after each child, one too many. Two children of 30 with spacing 5 and
    // padding 10 give 10 + 35 + 35 - 5 = 75. An empty group keeps its bare padding.
    if (!across && !children.empty()) {
        totals.min -= spacing;
        totals.preferred -= spacing;
    }
    totals.preferred = std::max(totals.min, totals.preferred);
    return totals;
}

float LayoutGroup::MinSize(int axis) const { return CalculateAlongAxis(axis).min; }
float LayoutGroup::PreferredSize(int axis) const { return CalculateAlongAxis(axis).preferred; }
float LayoutGroup::FlexibleSize(int axis) const { return CalculateAlongAxis(axis).flexible; }

// Reads the alignment as a cell in a grid of three columns, row by row: value 5 gives 1.0 across
// (right) and 0.5 down (middle).
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const RectTransform* rect = RectTransform::Of(gameObject());
    const float available = rect ? rect->Size()[axis] : 0.0f;
    // A negative surplus, when the content is too large, pushes the start back by the same share,
    // so centred content overflows on both sides.
    const float surplus = available - required;
    return (axis == 0 ? padding.x : padding.z) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildrenAlongAxis(int axis) {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (!rect) return;
    const float size = rect->Size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool across = _vertical != (axis == 1);
    if (across) {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : Children()) {
            const ChildSizes sizes = SizesOf(*child, axis);
            // The child takes the inner space, but not less than its minimum, and goes past its
            // preferred size only if it is flexible.
            const float required = std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float actual = child->Size()[axis];
                // An uncontrolled child keeps its size and is aligned within the slot it would
                // have filled.
                SetChildAlongAxis(*child, axis, start + (required - actual) * AlignmentOnAxis(axis), actual);
            }
        }
        return;
    }
    const Totals totals = CalculateAlongAxis(axis);
    // Fetched after CalculateAlongAxis because that call refills the same list.
    const auto& children = Children();
    float position = axis == 0 ? padding.x : padding.z;
    float perFlexible = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        // Spare space is used one way or the other: without flexible children the whole run is
        // shifted by the alignment, otherwise it is shared out by flexible weight.
        if (totals.flexible == 0.0f) {
            // The totals already include the padding and StartOffset adds it again, so it is taken
            // out first.
            position = StartOffset(axis, totals.preferred - PaddingAlong(axis));
        } else {
            perFlexible = surplus / totals.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // How far the children can grow from minimum to preferred: with totals of 100 and 200 and a
    // size of 150, each gets half of its own difference. Equal totals are skipped to avoid
    // dividing by zero.
    if (totals.min != totals.preferred)
        minToPreferred = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float actual = child->Size()[axis];
            SetChildAlongAxis(*child, axis, position + (childSize - actual) * AlignmentOnAxis(axis), actual);
        }
        position += childSize + spacing;
    }
}

}  // namespace Vosk::Engine::UI
