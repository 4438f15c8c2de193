/*
 * Turns the mouse into events on UI objects. Each Update casts the pointer against the active
 * raycasters, settles hover, then handles the press, release or drag of button 0. The shared
 * _pointer goes along with the pointer events and carries the press and drag state from one frame
 * to the next, so the order of these steps matters. The first system to be enabled becomes the
 * current one and stays so until it is disabled.
 */
#include "vosk/engine/ui/EventSystem.h"

#include <algorithm>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/EventHandlers.h"
#include "vosk/engine/ui/ExecuteEvents.h"
#include "vosk/engine/ui/GraphicRaycaster.h"

namespace Vosk::Engine::UI {
namespace {
EventSystem*& CurrentSystem() {
    static EventSystem* current = nullptr;
    return current;
}

// Runs from the object itself up to its root, and leaves the chain empty for null.
void ChainToRoot(GameObject* object, std::vector<GameObject*>& chain) {
    chain.clear();
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) chain.push_back(&t->gameObject());
}

// Top-most first: higher canvas orders, then what draws later. Stable and
// in place, since a handful of hits needs no more.
bool IsAbove(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

void SortTopMostFirst(std::vector<RaycastResult>& results) {
    for (std::size_t i = 1; i < results.size(); ++i) {
        for (std::size_t j = i; j > 0 && IsAbove(results[j], results[j - 1]); --j) std::swap(results[j], results[j - 1]);
    }
}

bool Contains(const std::vector<GameObject*>& list, GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}
}  // namespace

EventSystem* EventSystem::Current() { return CurrentSystem(); }

void EventSystem::OnEnable() {
    if (!CurrentSystem()) CurrentSystem() = this;
}

void EventSystem::OnDisable() {
    // Current then stays null until some system's OnEnable runs; no other enabled system takes
    // over by itself.
    if (CurrentSystem() == this) CurrentSystem() = nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (_selected.Get() == object) return;
    GameObject* previous = _selected.Get();
    // Stored before the handlers run, so a handler that selects the same object again returns at
    // once instead of recursing.
    _selected = object;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* raycaster : GraphicRaycaster::Active()) {
        if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(screenPoint, results);
    }
    SortTopMostFirst(results);
}

// The pointer is cast against what the player saw: the layout the canvases
// got at the end of the last frame.
void EventSystem::Update() {
    // A canvas made since then has no layout yet and gets its first one here, before the cast
    // needs its rectangles.
    Canvas::LayOutNewCanvases();
    const glm::vec2 position = Input::MousePosition();
    // The first update has no earlier position to compare with, so it reports no movement.
    _pointer.delta = _hasPosition ? position - _pointer.position : glm::vec2(0.0f);
    _pointer.position = position;
    _hasPosition = true;
    Cast(position);
    ProcessHover();
    // When a press and a release fall in the same frame both are handled, the press first.
    if (Input::GetMouseButtonDown(0)) ProcessPress();
    if (Input::GetMouseButtonUp(0)) {
        ProcessRelease();
        // Release and click handlers may have changed what lies under the pointer, for instance by
        // closing a window, so the cast and the hover are done again.
        Cast(position);
        ProcessHover();
    } else if (Input::GetMouseButton(0)) {
        ProcessDrag();
    }
}

void EventSystem::Cast(const glm::vec2& position) {
    RaycastAll(position, _results);
    // With no hit the result is empty, which gives ProcessHover an empty chain and so an exit for
    // everything still hovered.
    _pointer.pointerCurrentRaycast = _results.empty() ? RaycastResult{} : _results.front();
}

// Compares the objects now under the pointer with those of the last call. The chain includes all
// ancestors, so moving from a child onto its parent exits the child alone, and the parent gets no
// second enter.
void EventSystem::ProcessHover() {
    std::vector<GameObject*>& now = _hoveredNow;
    ChainToRoot(_pointer.pointerCurrentRaycast.gameObject, now);
    std::vector<GameObject*>& before = _hoveredBefore;
    before.clear();
    // Objects that are gone by now drop out here and get no exit event.
    for (const Ref<GameObject>& object : _hovered) {
        if (object) before.push_back(object.Get());
    }
    // All exits go out before the first enter. Exits run from the innermost object outwards,
    // enters from the root inwards.
    for (GameObject* object : before) {
        if (!Contains(now, object))
            ExecuteEvents::Execute<IPointerExitHandler>(object, [this](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (!Contains(before, *it))
            ExecuteEvents::Execute<IPointerEnterHandler>(*it, [this](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
    }
    _hovered.assign(now.begin(), now.end());
    _pointer.pointerEnter = _pointer.pointerCurrentRaycast.gameObject;
}

void EventSystem::ProcessPress() {
    GameObject* current = _pointer.pointerCurrentRaycast.gameObject;
    _pointer.pressPosition = _pointer.position;
    _pointer.pointerPressRaycast = _pointer.pointerCurrentRaycast;
    _pointer.eligibleForClick = true;
    _pointer.dragging = false;
    _pointer.delta = glm::vec2(0.0f);
    // A press on anything that cannot be selected takes the selection away
    // (a tap beside a text field ends typing).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != _selected.Get()) SetSelectedGameObject(nullptr);
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    // Nothing handled the pointer-down, so the object that would get the click counts as pressed.
    // Without this an object with only a click handler could not be clicked, as ProcessRelease
    // compares against the pressed one.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = static_cast<float>(Time::UnscaledTime());
    if (pressed && pressed == _pointer.pointerPress.Raw() && now - _pointer.clickTime < 0.3f) {
        ++_pointer.clickCount;
    } else {
        _pointer.clickCount = 1;
    }
    _pointer.clickTime = now;
    _pointer.pointerPress = pressed;
    _pointer.rawPointerPress = current;
    // The drag target may differ from the pressed object, as with a button inside a scroll view.
    // Both are kept until ProcessDrag sees enough movement to decide for the drag.
    _pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
}

void EventSystem::ProcessRelease() {
    GameObject* pressed = _pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(_pointer.pointerCurrentRaycast.gameObject);
    // A click needs the press and the release to lead to the same object: letting go over another
    // button sends the pointer-up alone. A drag that has begun also rules it out, through
    // eligibleForClick.
    if (pressed && pressed == clickHandler && _pointer.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    if (_pointer.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(_pointer.pointerDrag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    // Cleared only now, because the handlers above are given _pointer and may read the press state
    // from it.
    _pointer.eligibleForClick = false;
    _pointer.pointerPress = nullptr;
    _pointer.rawPointerPress = nullptr;
    _pointer.pointerDrag = nullptr;
    _pointer.dragging = false;
}

void EventSystem::ProcessDrag() {
    GameObject* dragged = _pointer.pointerDrag.Get();
    if (!dragged) return;
    if (!_pointer.dragging) {
        const glm::vec2 travel = _pointer.position - _pointer.pressPosition;
        // Compared as squares, which spares a root: with a threshold of 10, a move of (6, 8) gives
        // 100 against 100, which is enough to start the drag.
        if (glm::dot(travel, travel) < pixelDragThreshold * pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        _pointer.dragging = true;
        // The press turned into a drag of something else: no click on release.
        if (GameObject* pressed = _pointer.pointerPress.Get(); pressed && pressed != dragged) {
            ExecuteEvents::Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
            _pointer.pointerPress = nullptr;
        }
        _pointer.eligibleForClick = false;
    }
    // Sent while the button is held, whether the pointer moved or not, and for the first time in
    // the same frame as OnBeginDrag.
    ExecuteEvents::Execute<IDragHandler>(dragged, [this](IDragHandler& h) { h.OnDrag(_pointer); });
}

}  // namespace Vosk::Engine::UI
