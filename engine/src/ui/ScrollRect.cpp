/*
 * Scrolls a content rectangle behind a viewport by drag, by inertia and by normalized position.
 * GetBounds measures both rectangles in the viewport's local space, and the other methods turn
 * those numbers into a shift that is added to the content's anchored position. Those shifts are
 * added unconverted, so both spaces need the same scale and rotation. Dragging records a velocity,
 * Update spends it once the drag ends, and Clamp follows each of these moves to bring the content
 * back within its limits. Positions set before layout are remembered and applied again by
 * HandleLayoutDone.
 */
#include "vosk/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/PointerEventData.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Engine::UI {
namespace {
// The decay in Update approaches zero without a clear end, so speeds below this count as standing
// still and let Update return early.
constexpr float STOP_SPEED = 1.0f;  // canvas units per second

// Holds plain pointers and owns nothing, so a scroll rect has to leave the list before its memory
// goes.
std::vector<ScrollRect*>& Registry() {
    static std::vector<ScrollRect*> active;
    return active;
}
}  // namespace

// Covers destruction without a preceding OnDisable; erasing a pointer that is not listed does
// nothing.
ScrollRect::~ScrollRect() { std::erase(Registry(), this); }

// This is the live list, not a copy: enabling or disabling a scroll rect while looping over it
// breaks the loop's iterators.
const std::vector<ScrollRect*>& ScrollRect::Active() { return Registry(); }

// The search keeps each scroll rect listed once, even if OnEnable runs twice in a row.
void ScrollRect::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void ScrollRect::OnDisable() { std::erase(Registry(), this); }

// The walk starts at this object itself, so a component on the same object counts as an ancestor.
bool ScrollRect::IsUnder(const Component& ancestor) const {
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        if (t == &ancestor.transform()) return true;
    }
    return false;
}

// With no viewport assigned, the scroll rect's own rectangle serves as the window.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* set = viewport.Get()) return set;
    return RectTransform::Of(gameObject());
}

// On false the bounds are left unset, so callers must return without reading them.
bool ScrollRect::GetBounds(Bounds& bounds) const {
    RectTransform* view = Viewport();
    RectTransform* list = content.Get();
    if (!view || !list) return false;
    const UIRect viewRect = view->Rect();
    bounds.viewMin = viewRect.Min();
    bounds.viewMax = viewRect.Max();
    const auto corners = list->WorldCorners();
    // Starting from a real corner rather than zero keeps the origin out of the box. Taking the
    // minimum and maximum over all the corners also gives an upright box when the content is
    // rotated.
    bounds.contentMin = glm::vec2(view->transform().InverseTransformPoint(corners[0]));
    bounds.contentMax = bounds.contentMin;
    for (const glm::vec3& corner : corners) {
        const glm::vec2 local(view->transform().InverseTransformPoint(corner));
        bounds.contentMin = glm::min(bounds.contentMin, local);
        bounds.contentMax = glm::max(bounds.contentMax, local);
    }
    return true;
}

// 0 means the minimum edges of content and view meet, 1 that the maximum edges do. With a view
// from 0 to 100 and content from -150 to 150, 200 units are hidden and the result is (0 + 150) /
// 200 = 0.75.
float ScrollRect::Normalized(int axis) const {
    Bounds b;
    if (!GetBounds(b)) return 0.0f;
    const float hidden = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
    // Content that fits has no range to divide by, so this reports the resting place Clamp gives
    // it: top (1) vertically, left (0) horizontally.
    if (hidden <= 0.0f) return axis == 1 ? 1.0f : 0.0f;
    return (b.viewMin[axis] - b.contentMin[axis]) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }
float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }

// The inverse of Normalized. With the view from 0 to 100 and content from -150 to 150, a value of
// 0.25 wants the content's minimum at 0 - 0.25 * 200 = -50, so it moves by +100. Speed on that
// axis is dropped, or inertia would carry the content off the requested place.
void ScrollRect::SetNormalized(int axis, float value) {
    Bounds b;
    if (!GetBounds(b)) return;
    const float hidden = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
    if (hidden <= 0.0f) return;
    glm::vec2 delta(0.0f);
    delta[axis] = (b.viewMin[axis] - std::clamp(value, 0.0f, 1.0f) * hidden) - b.contentMin[axis];
    MoveContent(delta);
    _velocity[axis] = 0.0f;
}

// Applied at once and also kept, because the content's size may still change in the coming layout
// and the same fraction would then mean another offset.
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    _pendingVertical = value;
    SetNormalized(1, value);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    _pendingHorizontal = value;
    SetNormalized(0, value);
}

void ScrollRect::MoveContent(const glm::vec2& delta) {
    RectTransform* list = content.Get();
    // With nothing to correct, the anchored position is not written at all.
    if (!list || delta == glm::vec2(0.0f)) return;
    list->SetAnchoredPosition(list->AnchoredPosition() + delta);
}

// Content that fits is pinned to the top-left; content that does not may
// not uncover empty room at either end.
void ScrollRect::Clamp() {
    Bounds b;
    if (!GetBounds(b)) return;
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (b.contentMax[axis] - b.contentMin[axis]) - (b.viewMax[axis] - b.viewMin[axis]);
        if (hidden <= 0.0f) {
            delta[axis] = axis == 1 ? b.viewMax[axis] - b.contentMax[axis] : b.viewMin[axis] - b.contentMin[axis];
        } else if (b.contentMin[axis] > b.viewMin[axis]) {
            // A gap opened at the minimum side: with the view starting at 0 and the content at 30,
            // the shift is -30 and closes it exactly.
            delta[axis] = b.viewMin[axis] - b.contentMin[axis];
        } else if (b.contentMax[axis] < b.viewMax[axis]) {
            delta[axis] = b.viewMax[axis] - b.contentMax[axis];
        }
        // Stops just the axis that hit its limit, so a diagonal flick keeps sliding along the
        // other one.
        if (delta[axis] != 0.0f) _velocity[axis] = 0.0f;
    }
    MoveContent(delta);
}

// The remembered positions go in first, now against the final sizes, and Clamp then tidies
// whatever is left. They are dropped even when no bounds could be measured, so each request gets
// one layout pass and cannot override later scrolling.
void ScrollRect::HandleLayoutDone() {
    if (_pendingVertical) SetNormalized(1, *_pendingVertical);
    if (_pendingHorizontal) SetNormalized(0, *_pendingHorizontal);
    _pendingVertical.reset();
    _pendingHorizontal.reset();
    Clamp();
}

void ScrollRect::Update() {
    if (_dragging || !inertia || _velocity == glm::vec2(0.0f)) return;
    const float dt = Time::UnscaledDeltaTime();
    // The rate is the share of speed left after one second: at 0.1, a speed of 1000 falls to 100
    // in a second. Raising it to dt makes the decay the same however that second is split into
    // frames.
    _velocity *= std::pow(decelerationRate, dt);
    if (std::abs(_velocity.x) < STOP_SPEED) _velocity.x = 0.0f;
    if (std::abs(_velocity.y) < STOP_SPEED) _velocity.y = 0.0f;
    MoveContent(_velocity * dt);
    Clamp();
}

// Without a viewport rectangle the screen point comes back unconverted.
glm::vec2 ScrollRect::PointerInViewport(const glm::vec2& screenPoint) const {
    RectTransform* view = Viewport();
    return view ? view->ScreenToLocalPoint(screenPoint) : screenPoint;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* list = content.Get();
    if (!list) return;
    _dragging = true;
    // Catching a list that is still gliding stops it.
    _velocity = glm::vec2(0.0f);
    // From where the finger went down, so the list stays under it once the
    // drag threshold is passed.
    _dragStartPointer = PointerInViewport(eventData.pressPosition);
    _dragStartContent = list->AnchoredPosition();
    _lastContentPosition = _dragStartContent;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* list = content.Get();
    if (!_dragging || !list) return;
    // Measured from the start of the drag, not from the previous event, so rounding does not add
    // up. A pointer that overshoots an end by 40 units must also come back those 40 before the
    // content moves again.
    glm::vec2 travel = PointerInViewport(eventData.position) - _dragStartPointer;
    if (!horizontal) travel.x = 0.0f;
    if (!vertical) travel.y = 0.0f;
    list->SetAnchoredPosition(_dragStartContent + travel);
    Clamp();
    // Read back after Clamp, so the speed reflects how far the content really moved and not how
    // far the pointer did.
    const glm::vec2 now = list->AnchoredPosition();
    const float dt = Time::UnscaledDeltaTime();
    // Averages the old speed with the newest to smooth out jitter: from rest, 10 units in 0.02 s
    // is 500 per second, stored as 250. The check avoids dividing by a frame time of zero.
    if (dt > 0.0f) _velocity = glm::mix(_velocity, (now - _lastContentPosition) / dt, 0.5f);
    _lastContentPosition = now;
}

// The velocity is left in place, and clearing the flag lets Update glide on with it.
void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

}  // namespace Vosk::Engine::UI
