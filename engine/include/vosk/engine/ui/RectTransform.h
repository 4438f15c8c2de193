#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Event.h"
#include "vosk/engine/ui/UIRect.h"

namespace Vosk::Engine {
class GameObject;
}

namespace Vosk::Engine::UI {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;
class RectMask2D;

// The UI components of one object (the first of each kind, every graphic and
// layout element), so the per-frame walks over the tree need not search.
struct UIParts {
    Canvas* canvas = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask2D* mask = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::vector<Graphic*> graphics;
    struct LayoutPart {
        const Component* component;
        const ILayoutElement* element;
    };
    std::vector<LayoutPart> layoutElements;

    static void Collect(const GameObject& object, UIParts& parts);
};

// The rectangle of a UI object relative to its parent's rectangle: anchors (a
// point or a span of the parent, 0..1), a pivot (0..1 of its own rectangle),
// the pivot's offset from the anchors and the size beyond the anchor span.
//
// The object's Transform stays the one truth for where it is: the anchored
// position is kept in step with the local position, so code that moves a UI
// object through its Transform (world positions, animations) and code that
// sets anchored positions both work, and a parent that changes size carries
// its children along their anchors.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    static RectTransform* Of(const GameObject& object);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    glm::vec2 AnchoredPosition();
    void SetAnchorMin(const glm::vec2& anchor);
    void SetAnchorMax(const glm::vec2& anchor);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& pivot);
    void SetSizeDelta(const glm::vec2& sizeDelta);
    void SetAnchoredPosition(const glm::vec2& position);
    // Stretches over the whole parent, inset by `insets` (left, bottom, right, top).
    void Stretch(const glm::vec4& insets = glm::vec4(0.0f));

    // The rectangle in the object's own space: its pivot is at the origin.
    UIRect Rect() const;
    glm::vec2 Size() const;
    // Sets the size along one axis whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(const glm::vec2& size);

    // Bottom-left, bottom-right, top-right, top-left, in world space, which
    // for an overlay canvas is screen pixels.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The screen-aligned bounds of the world corners.
    UIRect ScreenRect() const;
    // Exact for rotated and scaled rectangles: the point is taken into the
    // rectangle's own space.
    bool ContainsScreenPoint(const glm::vec2& point) const;
    glm::vec2 ScreenToLocalPoint(const glm::vec2& point) const;

    RectTransform* ParentRectTransform() const;
    // This object's UI components, looked up again whenever its components change.
    const UIParts& Parts() const;

    void Awake() override;

    // Raised by the canvas update when the size differs from the one it saw
    // last (or, the first time, from the size when the object woke).
    Event<>& OnDimensionsChanged() { return _onDimensionsChanged; }

    // Re-derives the local position from the anchors (the canvas update runs
    // it over every rectangle each frame; setters run it over their subtree).
    void Sync();
    void SyncSubtree();
    void RaiseIfDimensionsChanged();

private:
    glm::vec2 AnchorReference() const;
    void EnsureTracking();
    void ApplyPosition(const glm::vec2& reference);
    void HandleShapeChanged();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _anchoredPosition{0.0f};
    // What Sync last wrote into the Transform; anything else there was put by
    // someone moving the object directly.
    glm::vec2 _lastWrittenLocal{0.0f};
    bool _tracking = false;
    mutable const Transform* _parentSeen = nullptr;
    mutable Ref<RectTransform> _parentRect;
    mutable UIParts _parts;
    // What the object's component list looked like when the parts were taken.
    mutable std::size_t _partsSeenCount = static_cast<std::size_t>(-1);
    mutable const Component* _partsSeenLast = nullptr;
    mutable std::vector<const Component*> _partComponents;
    glm::vec2 _lastReportedSize{0.0f};
    bool _hasReportedSize = false;
    Event<> _onDimensionsChanged;
};

}  // namespace Vosk::Engine::UI
