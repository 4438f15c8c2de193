/*
 * Places a rectangle relative to its parent from anchors, pivot, size delta and anchored position,
 * and writes the result to the object's Transform. The size is worked out on demand up the chain
 * of parents, whereas the position is stored and must be synced. The last written position is kept
 * to notice moves made directly on the Transform, which are turned into a new anchored position.
 * The class also caches the object's UI components and converts between screen and local points.
 */
#include "vosk/engine/ui/RectTransform.h"

#include <cmath>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/ContentSizeFitter.h"
#include "vosk/engine/ui/Graphic.h"
#include "vosk/engine/ui/ILayoutElement.h"
#include "vosk/engine/ui/LayoutElement.h"
#include "vosk/engine/ui/LayoutGroup.h"
#include "vosk/engine/ui/RectMask2D.h"

namespace Vosk::Engine::UI {
namespace {
int Index(RectTransform::Axis axis) { return static_cast<int>(axis); }

template <class T>
void TakeFirst(Component* component, T*& slot) {
    // An object may carry several components of a type; the first live one in component order
    // fills the slot.
    if (!slot) slot = dynamic_cast<T*>(component);
}
}  // namespace

void UIParts::Collect(const GameObject& object, UIParts& parts) {
    parts = UIParts{};
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        if (!component->IsAlive()) continue;
        TakeFirst(component, parts.canvas);
        TakeFirst(component, parts.canvasGroup);
        TakeFirst(component, parts.mask);
        TakeFirst(component, parts.layoutGroup);
        TakeFirst(component, parts.fitter);
        TakeFirst(component, parts.layoutElement);
        if (auto* graphic = dynamic_cast<Graphic*>(component)) parts.graphics.push_back(graphic);
        if (auto* element = dynamic_cast<ILayoutElement*>(component)) parts.layoutElements.push_back({component, element});
    }
}

// Looked up again when a component was added or released (the list's length
// or its last entry changed) or one of the parts was destroyed this frame.
const UIParts& RectTransform::Parts() const {
    const auto& components = gameObject().Components();
    const Component* last = components.empty() ? nullptr : components.back().get();
    bool fresh = components.size() == _partsSeenCount && last == _partsSeenLast;
    // Liveness is checked because a destroyed part can still be in the list with its length and
    // last entry unchanged.
    for (const Component* part : _partComponents) fresh = fresh && part->IsAlive();
    if (fresh) return _parts;
    UIParts::Collect(gameObject(), _parts);
    _partsSeenCount = components.size();
    _partsSeenLast = last;
    _partComponents.clear();
    for (const auto& component : components) {
        const Component* c = component.get();
        // Just the components that fill a slot or a list are watched, so destroying an unrelated
        // one does not by itself force a new lookup.
        const bool isPart = c == _parts.canvas || c == _parts.canvasGroup || c == _parts.mask ||
                            c == _parts.layoutGroup || c == _parts.fitter || c == _parts.layoutElement ||
                            dynamic_cast<const Graphic*>(c) || dynamic_cast<const ILayoutElement*>(c);
        if (isPart) _partComponents.push_back(c);
    }
    return _parts;
}

RectTransform* RectTransform::Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = transform().Parent();
    // The parent's rectangle is looked up again when the parent changed, or when the remembered
    // one existed and has since been destroyed.
    if (parent != _parentSeen || (_parentRect.Raw() && !_parentRect)) {
        _parentSeen = parent;
        _parentRect = parent ? Of(parent->gameObject()) : nullptr;
    }
    return _parentRect.Get();
}

// The anchors take a share of the parent and the size delta is added. In a parent 200 wide,
// anchors 0 and 1 with a delta of -20 give 180; equal anchors give the delta alone, as does having
// no parent.
glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRectTransform();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

UIRect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    // The pivot is the local origin, so with pivot 0.5 a width of 100 runs from -50 to 50.
    const glm::vec2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

// The point in the parent's local space from which the anchored position is measured: the pivot's
// share of the way between the anchors. In a parent 200 wide with a centred pivot, anchors 0 and 1
// and pivot 0.25 give -100 + 200 * 0.25 = -50.
glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRectTransform();
    if (!parent) return glm::vec2(0.0f);
    const UIRect parentRect = parent->Rect();
    return parentRect.Min() + parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

// On first use the Transform's present position is adopted as the anchored position, so the object
// doesn't jump.
void RectTransform::EnsureTracking() {
    if (_tracking) return;
    _tracking = true;
    _lastWrittenLocal = glm::vec2(transform().LocalPosition());
    _anchoredPosition = _lastWrittenLocal - AnchorReference();
}

void RectTransform::ApplyPosition(const glm::vec2& reference) {
    const glm::vec2 local = reference + _anchoredPosition;
    // Layout works on x and y alone; depth set through the Transform is kept.
    const float z = transform().LocalPosition().z;
    transform().SetLocalPosition(glm::vec3(local, z));
    // Must match what was just written, or the next Sync would take this write for an outside
    // move.
    _lastWrittenLocal = local;
}

void RectTransform::Sync() {
    EnsureTracking();
    // The reference may have moved with the parent's size, so the position is written again even
    // when nobody touched this Transform.
    const glm::vec2 reference = AnchorReference();
    const glm::vec2 local = glm::vec2(transform().LocalPosition());
    // Moved through its Transform since the last sync: that position wins.
    if (local != _lastWrittenLocal) _anchoredPosition = local - reference;
    ApplyPosition(reference);
}

// Hidden subtrees catch up when they are shown: a long hidden list costs nothing.
void RectTransform::SyncSubtree() {
    Sync();
    for (Transform* child : transform().Children()) {
        if (!child->gameObject().ActiveInHierarchy()) continue;
        if (RectTransform* rect = Of(child->gameObject())) rect->SyncSubtree();
    }
}

void RectTransform::HandleShapeChanged() { SyncSubtree(); }

glm::vec2 RectTransform::AnchoredPosition() {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
    // Syncing before the change measures an outside move against the old anchors. Afterwards the
    // anchored position stays the same and the rectangle moves with its new reference. The other
    // shape setters follow the same order.
    Sync();
    _anchorMin = anchor;
    HandleShapeChanged();
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
    Sync();
    _anchorMax = anchor;
    HandleShapeChanged();
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    HandleShapeChanged();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    Sync();
    _pivot = pivot;
    HandleShapeChanged();
}

void RectTransform::SetSizeDelta(const glm::vec2& sizeDelta) {
    Sync();
    _sizeDelta = sizeDelta;
    HandleShapeChanged();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    // There is no full Sync here, as the given position replaces any outside move anyway. Children
    // are not visited, since their references depend on this rectangle's shape and not on its
    // place.
    EnsureTracking();
    _anchoredPosition = position;
    ApplyPosition(AnchorReference());
}

void RectTransform::Stretch(const glm::vec4& insets) {
    Sync();
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    // The insets are left, bottom, right and top.
    _sizeDelta = glm::vec2(-(insets.x + insets.z), -(insets.y + insets.w));
    // Needs the new size delta. With insets of 10 on the left and 30 on the right, the delta is
    // -40 and pivot 0.5 gives 10 - 20 = -10, which moves the centre to the left.
    _anchoredPosition = glm::vec2(insets.x, insets.y) + _sizeDelta * _pivot;
    HandleShapeChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRectTransform();
    const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    const int i = Index(axis);
    glm::vec2 delta = _sizeDelta;
    // Solves Size for the delta: to be 150 wide in a parent of 200 with anchors 0 and 1, the delta
    // must be -50.
    delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    if (delta != _sizeDelta) SetSizeDelta(delta);
}

void RectTransform::SetSize(const glm::vec2& size) {
    SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const UIRect r = Rect();
    const glm::mat4 m = transform().LocalToWorldMatrix();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Corners run from the local minimum along x first: bottom left, bottom right, top right, top
    // left.
    return {at(r.x, r.y), at(r.x + r.width, r.y), at(r.x + r.width, r.y + r.height), at(r.x, r.y + r.height)};
}

// World x and y are used as screen coordinates. For a rotated rectangle this is the upright box
// around it, so it can be larger than the rectangle; ContainsScreenPoint tests the real shape.
UIRect RectTransform::ScreenRect() const {
    const auto corners = WorldCorners();
    glm::vec2 min(corners[0]);
    glm::vec2 max(corners[0]);
    for (const glm::vec3& c : corners) {
        min = glm::min(min, glm::vec2(c));
        max = glm::max(max, glm::vec2(c));
    }
    return UIRect::FromMinMax(min, max);
}

glm::vec2 RectTransform::ScreenToLocalPoint(const glm::vec2& point) const {
    // The screen ray runs along z; meet it with the rectangle's plane.
    const Transform& t = transform();
    const glm::vec3 normal = t.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 origin(point, 0.0f);
    float z = 0.0f;
    // The z at which the ray meets the plane through the position with this normal. A rectangle
    // seen edge-on has a normal.z near 0, and z stays 0 to avoid the division.
    if (std::abs(normal.z) > 1e-6f) z = glm::dot(t.Position() - origin, normal) / normal.z;
    return glm::vec2(t.InverseTransformPoint(glm::vec3(point, z)));
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& point) const {
    return Rect().Contains(ScreenToLocalPoint(point));
}

void RectTransform::Awake() {
    _lastReportedSize = Size();
    _hasReportedSize = true;
}

void RectTransform::RaiseIfDimensionsChanged() {
    const glm::vec2 size = Size();
    // The first size seen is just a baseline and raises no event.
    if (!_hasReportedSize) {
        _lastReportedSize = size;
        _hasReportedSize = true;
        return;
    }
    if (size == _lastReportedSize) return;
    // Stored before the event, so a handler that gets back here with the same size does not raise
    // it again.
    _lastReportedSize = size;
    _onDimensionsChanged();
}

}  // namespace Vosk::Engine::UI
