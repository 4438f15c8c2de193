#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/ui/PointerEventData.h"

namespace Vosk::Engine::UI {

// Turns this frame's primary pointer into UI events: it casts the pointer into
// every canvas with a raycaster, top-most first, and sends down, up, click,
// enter, exit and drag events to the objects hit; it also keeps which object
// is selected (the focused text field, the pressed button). One per scene, on
// an object named "EventSystem".
class EventSystem : public Component {
public:
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (null clears).
    void SetSelectedGameObject(GameObject* object);

    // Every UI object under `screenPoint`, top-most first.
    void RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) const;
    // Whether the pointer was over a UI object when this frame's events went out.
    bool IsPointerOverGameObject() const { return _pointer.pointerCurrentRaycast.IsValid(); }
    const PointerEventData& Pointer() const { return _pointer; }

    // Screen pixels the pointer must travel with the button down before a
    // press becomes a drag (and stops counting as a click).
    float pixelDragThreshold = 10.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Cast(const glm::vec2& position);
    void ProcessHover();
    void ProcessPress();
    void ProcessRelease();
    void ProcessDrag();

    PointerEventData _pointer;
    Ref<GameObject> _selected;
    std::vector<Ref<GameObject>> _hovered;
    // Kept between frames so a frame's events allocate nothing.
    std::vector<RaycastResult> _results;
    std::vector<GameObject*> _hoveredNow;
    std::vector<GameObject*> _hoveredBefore;
    bool _hasPosition = false;
};

}  // namespace Vosk::Engine::UI
