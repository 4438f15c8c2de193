#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/EventHandlers.h"

namespace Vosk::Engine::UI {

class RectTransform;

// A list taller (or wider) than its window: the finger drags the content,
// which keeps moving a little after release and never leaves its bounds.
// Content smaller than the viewport sits at its top-left. The content is a
// child of the viewport, which should clip (RectMask2D).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    // The window onto the content; its own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Share of the speed left after one second of coasting.
    float decelerationRate = 0.135f;

    // 0 shows the bottom (right) end, 1 the top (left) end, as in common engines.
    float VerticalNormalizedPosition() const;
    float HorizontalNormalizedPosition() const;
    // Applied at once and again after this frame's layout, so a list that
    // just grew can be sent to its end.
    void SetVerticalNormalizedPosition(float value);
    void SetHorizontalNormalizedPosition(float value);

    // The canvas calls this after laying out: keeps the content in bounds.
    void HandleLayoutDone();
    static const std::vector<ScrollRect*>& Active();
    bool IsUnder(const Component& ancestor) const;

    ~ScrollRect() override;
    void OnEnable() override;
    void OnDisable() override;

    void Update() override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Bounds {
        glm::vec2 viewMin{0.0f}, viewMax{0.0f}, contentMin{0.0f}, contentMax{0.0f};
    };
    RectTransform* Viewport() const;
    bool GetBounds(Bounds& bounds) const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    void MoveContent(const glm::vec2& delta);
    void Clamp();
    glm::vec2 PointerInViewport(const glm::vec2& screenPoint) const;

    bool _dragging = false;
    glm::vec2 _dragStartPointer{0.0f};
    glm::vec2 _dragStartContent{0.0f};
    glm::vec2 _velocity{0.0f};
    glm::vec2 _lastContentPosition{0.0f};
    std::optional<float> _pendingVertical;
    std::optional<float> _pendingHorizontal;
};

}  // namespace Vosk::Engine::UI
