/*
 * Shows a pointing hand for a queue of requests, one at a time. Show replaces the queue; ShowNext
 * takes the front request, copies its callbacks and starts the routine that fits its type. A click
 * on the target's button undoes the changes made to that target and moves on, while a permitted
 * cancel or an empty queue ends in Disable, which clears everything and runs the hide callbacks.
 * All modes share one routine handle, so starting an animation stops the one before. The rectangle
 * gesture is started directly and bypasses the queue.
 */
#include "tutorials/PointerUIView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/VoskRoutines/RoutineRunner.h"
#include "tutorials/PointerUIViewSettings.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/Graphic.h"
#include "vosk/engine/ui/GraphicRaycaster.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Tutorials::Runtime {

// Shared by all views and only borrowed: Create stores the address of the settings it is given, so
// they must outlive the views.
const PointerUIViewSettings* PointerUIView::_settings = nullptr;

// Indexed by PointerDirection: the hand sits opposite to where it points.
const std::array<glm::vec3, 4> PointerUIView::OFFSETS = {
    glm::vec3(-1.0f, -1.0f, 0.0f), glm::vec3(-1.0f, 1.0f, 0.0f), glm::vec3(1.0f, 1.0f, 0.0f),
    glm::vec3(1.0f, -1.0f, 0.0f)};
// Degrees around the z axis, in the same order as OFFSETS: NorthEast, index 0, pairs 315 with the
// offset (-1, -1).
const std::array<float, 4> PointerUIView::ROTATIONS = {315.0f, 225.0f, 135.0f, 45.0f};

// Returns null when the template cannot be instantiated or its object carries no PointerUIView.
PointerUIView* PointerUIView::Create(const PointerUIViewSettings& settings, std::function<void()> defaultOnHide) {
    _settings = &settings;
    Engine::GameObject* object = Engine::Templates::Instantiate(settings.Template());
    auto* view = object ? object->GetComponent<PointerUIView>() : nullptr;
    if (view) view->Init(std::move(defaultOnHide));
    return view;
}

// Meant to run once per view, since each call adds another click handler to the cancel button.
void PointerUIView::Init(std::function<void()> defaultOnHide) {
    _cancelButton->OnClick() += [this] {
        // The button does nothing unless the current request allows cancelling. When it does, the
        // request's OnCancel runs first and the hide callbacks follow from Disable.
        if (!_cancelable) return;
        if (_onCancel) _onCancel();
        Disable();
    };
    Hide();
    _defaultOnHide = std::move(defaultOnHide);
}

void PointerUIView::Show(Queue queue) {
    _pointerShowParams = std::move(queue);
    ShowNext();
}

void PointerUIView::ShowNext() {
    if (_pointerShowParams.empty()) {
        Disable();
        return;
    }
    // The pointer is copied before the pop, which would otherwise drop what may be the last owner
    // of the request.
    std::shared_ptr<PointerShowParams> request = _pointerShowParams.front();
    _pointerShowParams.pop_front();
    ShowNext(request);
}

void PointerUIView::ShowNext(const std::shared_ptr<PointerShowParams>& request) {
    // These replace the previous request's values, so when a queue runs out only the last shown
    // request's OnHide is called.
    _cancelable = request->IsCancelable;
    _onCancel = request->OnCancel;
    _onHide = request->OnHide;
    _backgroundImage->SetEnabled(request->IsBackgroundOverlayActive);
    StopAnimation();
    // Shown first: a routine only runs on an active host, and the runner's own object is
    // always active, but the hand must be visible from the first frame.
    View::Show();
    if (auto* single = dynamic_cast<PointerShowSingleTargetParams*>(request.get())) {
        ShowSingleTarget(*single);
    } else if (auto* multiple = dynamic_cast<PointerShowMultipleTargetsParams*>(request.get())) {
        const glm::vec2 size = _pointerRectTransform->Size();
        const glm::vec3& offset = OFFSETS[static_cast<int>(multiple->Direction)];
        _offset = glm::vec3(size.x * 0.5f * offset.x, size.y * 0.5f * offset.y, 0.0f);
        _animateRoutine = Core::Runtime::RoutineRunner::Run(SweepRoutine(multiple->Targets));
    }
}

void PointerUIView::ShowSingleTarget(const PointerShowSingleTargetParams& request) {
    if (!request.Target) return;
    _targetRectTransform = &request.Target->gameObject();
    LiftTarget(*request.Target);
    const Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(request.Target->gameObject());
    const glm::vec2 size = rect ? rect->ScreenRect().Size() : glm::vec2(0.0f);
    const int direction = static_cast<int>(request.Direction);
    // For a target 200 by 100 on screen and NorthEast, the offset is (-100, -50), which puts the
    // hand on the target's corner. A target without a RectTransform counts as size zero, and the
    // hand sits on its position.
    _offset = glm::vec3(size.x * 0.5f * OFFSETS[direction].x, size.y * 0.5f * OFFSETS[direction].y, 0.0f);
    // Placed at once because FollowRoutine waits a frame before its first update, and the hand
    // would show at its old place until then.
    UpdatePointerPosition();
    _pointerRectTransform->transform().SetRotation(
        glm::angleAxis(glm::radians(ROTATIONS[direction]), glm::vec3(0.0f, 0.0f, 1.0f)));
    _animateRoutine = Core::Runtime::RoutineRunner::Run(FollowRoutine());
}

// The target gets a canvas of its own (or has one already) so it can be drawn above the
// dim and still take touches; its own button moves the queue on.
void PointerUIView::LiftTarget(Engine::Transform& target) {
    Engine::GameObject& object = target.gameObject();
    // `_hasCanvas` records which way to undo this: an existing canvas gets its saved sorting back,
    // while an added canvas and raycaster are destroyed. The sorting itself is raised later, in
    // FollowRoutine.
    if (auto* canvas = object.GetComponent<Engine::UI::Canvas>()) {
        _targetCanvas = canvas;
        _canvasOverrideSorting = canvas->OverrideSorting();
        _canvasSortingOrder = canvas->SortingOrder();
        _hasCanvas = true;
    } else {
        _targetCanvas = object.AddComponent<Engine::UI::Canvas>();
        _hasCanvas = false;
        _targetGraphicRaycaster = object.AddComponent<Engine::UI::GraphicRaycaster>();
    }
    if (auto* button = object.GetComponent<Engine::UI::Button>()) {
        _targetButton = button;
        // The token is kept so that RemoveButtonListener takes off this handler alone and leaves
        // the button's others in place.
        _targetButtonToken = button->OnClick() += [this] { HandleButtonClicked(); };
    }
}

void PointerUIView::UpdatePointerPosition() {
    if (!_targetRectTransform) return;
    _pointerRectTransform->transform().SetPosition(_targetRectTransform->transform().Position() + _offset);
}

void PointerUIView::HandleButtonClicked() {
    // The old target is released first, because ShowNext may lift a new one and overwrite the
    // saved canvas, sorting and token.
    RemoveButtonListener();
    ShowNext();
}

// Undoes LiftTarget. It ends with the references empty and `_hasCanvas` false, so a second call
// does nothing; that happens when a click on the last target leads on to Disable.
void PointerUIView::RemoveButtonListener() {
    if (_hasCanvas) {
        if (Engine::UI::Canvas* canvas = _targetCanvas.Get()) {
            canvas->SetOverrideSorting(_canvasOverrideSorting);
            canvas->SetSortingOrder(_canvasSortingOrder);
        }
    } else {
        if (Engine::UI::GraphicRaycaster* raycaster = _targetGraphicRaycaster.Get()) {
            raycaster->gameObject().scene().Destroy(raycaster);
        }
        if (Engine::UI::Canvas* canvas = _targetCanvas.Get()) canvas->gameObject().scene().Destroy(canvas);
    }
    _targetCanvas = nullptr;
    _targetGraphicRaycaster = nullptr;
    _hasCanvas = false;
    if (Engine::UI::Button* button = _targetButton.Get()) button->OnClick() -= _targetButtonToken;
    _targetButton = nullptr;
}

// The callbacks come last, the default one before the request's own, when the queue is already
// empty and the target restored.
void PointerUIView::Disable() {
    StopAnimation();
    _pointerShowParams.clear();
    RemoveButtonListener();
    Hide();
    if (_defaultOnHide) _defaultOnHide();
    if (_onHide) _onHide();
}

void PointerUIView::AnimatePointerWithRectangle(std::vector<PointerShowAdvancedTargetParams> positions,
                                                std::function<void()> /*onDone*/) {
    // This routine is hosted on the view's own object, unlike the others, which use the
    // RoutineRunner, so the object must be active before the start.
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    SetIcon(false);
    _selectionRectangle->gameObject().SetActive(true);
    StopAnimation();
    // Copied for RectangleTargets() before the original is moved into the routine below; after the
    // move it would no longer hold the beats.
    _rectangleTargets = positions;
    _animateRoutine = Engine::Routines::Start(*this, RectangleRoutine(std::move(positions)));
}

// Stops the hand and hides the view, but keeps the queue and the lifted target and runs no hide
// callback; Disable does all of that.
void PointerUIView::Hide() {
    StopAnimation();
    View::Hide();
}

// A handle can outlive its routine, as when RectangleRoutine returns at once for an empty list, so
// the engine is asked as well.
bool PointerUIView::IsAnimating() const { return _animateRoutine != 0 && Engine::Routines::IsRunning(_animateRoutine); }

void PointerUIView::StopAnimation() {
    if (_animateRoutine != 0) Engine::Routines::Stop(_animateRoutine);
    _animateRoutine = 0;
}

void PointerUIView::SetIcon(bool clicked) {
    if (!_settings) return;
    _pointerImage->SetSprite(clicked ? _settings->PointerClickedIcon() : _settings->PointerIcon());
}

void PointerUIView::PlaceHand(const glm::vec3& position) {
    _pointerRectTransform->transform().SetPosition(position);
    _selectionRectangle->transform().SetPosition(position);
}

// The beats are taken by value so that the coroutine owns them; the reference `p` stays good
// across its waits.
Engine::Routine PointerUIView::RectangleRoutine(std::vector<PointerShowAdvancedTargetParams> positions) {
    // Besides having nothing to play, an empty list would make the modulo below divide by zero.
    if (positions.empty()) co_return;
    for (std::size_t index = 0;; ++index) {
        const PointerShowAdvancedTargetParams& p = positions[index % positions.size()];
        _selectionRectangle->gameObject().SetActive(p.Hold);
        SetIcon(p.Hold);
        if (auto* rect = Engine::UI::RectTransform::Of(_selectionRectangle->gameObject())) rect->SetSizeDelta(p.RectangleSize);
        const glm::vec3 start = _pointerRectTransform->transform().Position();
        // A move time of 0 skips the loop, and with it the division, and the hand jumps straight
        // to its place below. With 0.5 seconds and frames of 0.2, `t` runs 0.4, 0.8 and then 1.2
        // clamped to 1.
        for (float elapsed = 0.0f; elapsed < p.MoveTime;) {
            elapsed += Engine::Time::DeltaTime();
            const float t = std::clamp(elapsed / p.MoveTime, 0.0f, 1.0f);
            PlaceHand(start + (p.Position - start) * t);
            co_yield Engine::NextFrame{};
        }
        PlaceHand(p.Position);
        // During the wait the icon follows Click alone, while the rectangle stays as Hold set it.
        SetIcon(p.Click);
        co_yield Engine::WaitForSeconds{p.ClickTime};
    }
}

Engine::Routine PointerUIView::FollowRoutine() {
    co_yield Engine::NextFrame{};
    // A frame has passed since LiftTarget, so the canvas is looked up again and may be gone.
    if (Engine::UI::Canvas* canvas = _targetCanvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(TARGET_SORTING_ORDER);
    }
    // A blink every half second: released for the first half, pressed for the second.
    for (float timer = 0.25f;;) {
        UpdatePointerPosition();
        timer += Engine::Time::DeltaTime();
        // The cycle lasts one second. Starting at 0.25, the hand turns pressed when the timer
        // reaches 0.5 (0.5 * 2 = 1) and released again at 1.0, where the remainder is back to 0.
        SetIcon(std::fmod(timer * 2.0f, 2.0f) >= 1.0f);
        co_yield Engine::NextFrame{};
    }
}

Engine::Routine PointerUIView::SweepRoutine(std::vector<glm::vec3> targets) {
    co_yield Engine::NextFrame{};
    SetIcon(false);
    for (float timer = 0.0f;;) {
        timer += Engine::Time::DeltaTime();
        // Only the first two positions are used; with fewer the hand stays put while the routine
        // keeps running.
        if (targets.size() >= 2) {
            // One sweep takes a second and then jumps back to the start: at 2.3 seconds `t` is
            // 0.3, so the hand is 30% of the way along.
            const float t = std::clamp(std::fmod(timer, 1.0f), 0.0f, 1.0f);
            _pointerRectTransform->transform().SetPosition(targets[0] + (targets[1] - targets[0]) * t);
        }
        co_yield Engine::NextFrame{};
    }
}

}  // namespace Vosk::Tutorials::Runtime
