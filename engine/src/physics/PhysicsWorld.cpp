#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <type_traits>

#include "ShapeContact.h"
#include "vosk/engine/Collider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Rigidbody.h"

namespace Vosk::Engine {
namespace {

// Pairs are searched on boxes grown by this much (plus the contact offset),
// so the same candidates serve the separation and, while no body was moved
// further than this, the contact notices after it.
constexpr float PAIR_MARGIN = 0.1f;

// Room kept per collider for the step's pairs and contacts: a crowd reaching
// a new peak then never allocates in the middle of a fight.
constexpr std::size_t PAIRS_PER_COLLIDER = 16;

// A patch of the candidates pays while the bodies moved further than the
// margin are at most this part of the shapes; beyond, a new search is cheaper.
constexpr std::size_t FAR_SHARE = 8;

// How long a body out of a pile keeps its moves held back: the separation then
// opens what overlap the spreading left without flinging anyone.
constexpr long SETTLING_STEPS = 180;

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed: colliders of a scene that outlives main may still leave it.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider._slot >= 0) return;
    if (collider._serial == 0) collider._serial = _nextSerial++;
    ++collider._registration;
    collider._slot = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider, bool notify) {
    if (collider._slot < 0) return;
    const int slot = collider._slot;
    _colliders[static_cast<std::size_t>(slot)] = nullptr;
    collider._slot = -1;
    _hasHoles = true;
    _contacts.Forget(slot, notify);
}

// Keeps registration order, so everything a step does comes out in the same
// order for the same game.
bool PhysicsWorld::Compact() {
    if (!_hasHoles) return false;
    _newSlot.resize(_colliders.size());
    int next = 0;
    for (std::size_t i = 0; i < _colliders.size(); ++i) _newSlot[i] = _colliders[i] ? next++ : -1;
    _keeper.Remap(_newSlot);
    std::erase(_colliders, nullptr);
    for (std::size_t i = 0; i < _colliders.size(); ++i) _colliders[i]->_slot = static_cast<int>(i);
    _hasHoles = false;
    return true;
}

void PhysicsWorld::Step() {
    if (_stepping) {
        Log::Warning("Physics step requested from inside a physics callback; ignored");
        return;
    }
    _stepping = true;
    const bool packed = Compact();
    ReserveForColliders();
    _contacts.StartStep(_shapes, packed ? &_newSlot : nullptr, _colliders.size());
    ++_stepCount;
    SyncShapes();
    _spreader.Spread(_shapes, _bodies, cellSize);
    FindCandidates();
    if (_hasDynamicBodies) Resolve();
    DetectContacts();
    _contacts.Deliver();
    _stepping = false;
}

// Grows only when the collider count passes its peak, which happens while
// pools fill, not in a steady fight.
void PhysicsWorld::ReserveForColliders() {
    const std::size_t colliders = _colliders.size();
    if (colliders <= _reservedColliders) return;
    _reservedColliders = colliders * 2;
    const std::size_t pairs = _reservedColliders * PAIRS_PER_COLLIDER;
    _shapes.reserve(_reservedColliders);
    _bodies.reserve(_reservedColliders);
    _candidates.reserve(pairs);
    _pairs.Reserve(_reservedColliders);
    _grid.Reserve(_reservedColliders, pairs);
    _spreader.Reserve(_reservedColliders);
    _solver.Reserve(_reservedColliders, pairs);
    _refresher.Reserve(_reservedColliders, pairs);
    _keeper.Reserve(_reservedColliders, pairs);
    _newSlot.reserve(_reservedColliders);
    _far.reserve(_reservedColliders);
    _contacts.Reserve(pairs, _reservedColliders);
}

int PhysicsWorld::BodyIndexOf(Rigidbody& body) {
    if (body._stepStamp == _stepCount) return body._stepIndex;
    body._stepStamp = _stepCount;
    body._stepIndex = static_cast<int>(_bodies.size());
    StepBody& step = _bodies.emplace_back();
    step.rigidbody = &body;
    step.start = step.position = body.transform().Position();
    step.dynamic = body.IsDynamic();
    if (body._resolvedStep == _stepCount - 1) step.motion = step.start - body._resolvedPosition;
    step.wasCrowded = body._crowdedStep == _stepCount - 1;
    step.settling = body._crowdedStep >= 0 && _stepCount - body._crowdedStep <= SETTLING_STEPS;
    _hasDynamicBodies = _hasDynamicBodies || step.dynamic;
    const RigidbodyConstraints c = body.constraints;
    step.freeAxes = {HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                     HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                     HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
    return body._stepIndex;
}

void PhysicsWorld::WriteBackPositions() {
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        const StepBody& body = _bodies[i];
        if (!body.dynamic) continue;
        body.rigidbody->_resolvedStep = _stepCount;
        if (body.crowded) body.rigidbody->_crowdedStep = _stepCount;
        body.rigidbody->_resolvedPosition = body.position;
        if (body.position == body.start) continue;
        body.rigidbody->gameObject().transform().SetPosition(body.position);
    }
}

// Each record is written where it stays rather than built aside and copied in,
// and the pair filter's row beside it while the record is at hand.
void PhysicsWorld::SyncShapes() {
    _shapes.resize(_colliders.size());
    std::vector<PairFilter::Shape>& rows = _pairs.Shapes();
    rows.resize(_colliders.size());
    std::vector<char>& unheard = _contacts.Unheard();
    // A body per collider at most; cut to the bodies found once they are all in.
    std::vector<float>& footprints = _spreader.Footprints();
    footprints.assign(_colliders.size(), 0.0f);
    _bodies.clear();
    _hasDynamicBodies = false;
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider* collider = _colliders[i];
        if (collider->_attachedRigidbody.Raw() && !collider->_attachedRigidbody) collider->FindAttachedRigidbody();
        StepShape& s = _shapes[i];
        s.collider = collider;
        s.serial = collider->_serial;
        s.registration = collider->_registration;
        // Built in place: a copy would read back, whole, a shape the collider
        // has just written field by field, and stall on every one.
        static_assert(std::is_trivially_destructible_v<ColliderShape>);
        ::new (&s.shape) ColliderShape(collider->WorldShape());
        const Bounds bounds = s.shape.GetBounds();
        s.min = bounds.Min();
        s.max = bounds.Max();
        s.layer = LayerMatrix::Clamp(collider->gameObject().Layer());
        s.trigger = collider->isTrigger;
        s.body = -1;
        s.dynamic = false;
        Rigidbody* body = collider->AttachedRigidbody();
        if (body && body->IsActiveAndEnabled()) {
            s.body = BodyIndexOf(*body);
            s.dynamic = _bodies[static_cast<std::size_t>(s.body)].dynamic;
            if (s.dynamic && !s.trigger) {
                float& footprint = footprints[static_cast<std::size_t>(s.body)];
                footprint = std::max(footprint, 0.5f * std::max(s.max.x - s.min.x, s.max.z - s.min.z));
            }
        }
        rows[i] = {s.body, static_cast<std::uint8_t>(s.layer), s.dynamic, false};
        unheard[i] = ContactTracker::IsUnheard(*collider);
    }
    footprints.resize(_bodies.size());
}

// Crowded bodies sit in no cell and pair unlike the rest: a step with a pile
// searches every shape, and the kept pairs start over after it.
void PhysicsWorld::FindCandidates() {
    FillPairing();
    if (_spreader.AnyCrowded()) {
        _keeper.Forget();
        SearchCandidates();
        return;
    }
    _keeper.Update(_shapes, PAIR_MARGIN + contactOffset, cellSize, _pairs, _refresher, _candidates);
    _keptCandidates = true;
}

// The rows were filled with the shapes; only a pile marks some crowded.
void PhysicsWorld::FillPairing() {
    if (!_spreader.AnyCrowded()) return;
    for (PairFilter::Shape& row : _pairs.Shapes()) row.crowded = _spreader.IsCrowded(row.body);
}

void PhysicsWorld::SearchCandidates() {
    const float grow = PAIR_MARGIN + contactOffset;
    _grid.Clear(cellSize);
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        const StepShape& s = _shapes[i];
        _grid.Add(s.min - grow, s.max + grow, s.body >= 0, _pairs.Shapes()[i].crowded);
    }
    _grid.Finish();
    _grid.CollectPairs(_pairs, _candidates);
    _keptCandidates = false;
}

// Crowded bodies sit in no cell, so a step with a pile searches anew. When
// many bodies moved far, the carried pairs are brought up to date instead of
// a search on a grid of its own: their boxes are then taken where the bodies
// stand, which is where the next step starts from.
void PhysicsWorld::RefreshCandidates() {
    if (_far.empty()) return;
    if (_spreader.AnyCrowded()) {
        SearchCandidates();
        return;
    }
    if (_far.size() * FAR_SHARE > _shapes.size()) {
        _keeper.Update(_shapes, PAIR_MARGIN + contactOffset, cellSize, _pairs, _refresher, _candidates);
        _keptCandidates = true;
        return;
    }
    const float grow = PAIR_MARGIN + contactOffset;
    if (_keptCandidates) {
        _refresher.Refresh(_shapes, _far, _keeper.Grid(), grow, PAIR_MARGIN, _pairs, _candidates, true);
    } else {
        _refresher.Refresh(_shapes, _far, _grid, grow, PAIR_MARGIN, _pairs, _candidates, false);
    }
}

void PhysicsWorld::Resolve() {
    _solver.Solve(_shapes, _bodies, _candidates, solverIterations);
    _spreader.HoldBack(_shapes, _bodies);
    WriteBackPositions();
    _far.clear();
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        StepShape& s = _shapes[i];
        if (!s.dynamic) continue;
        const StepBody& body = _bodies[static_cast<std::size_t>(s.body)];
        // Boxes of spread bodies went ahead with the spreading, before the search.
        const glm::vec3 moved = body.position - body.start - body.spread;
        s.min += moved;
        s.max += moved;
        const glm::vec3 distance = glm::abs(moved);
        if (std::max({distance.x, distance.y, distance.z}) > PAIR_MARGIN) {
            _far.push_back(static_cast<std::uint32_t>(i));
        }
    }
    RefreshCandidates();
}

void PhysicsWorld::DetectContacts() { _contacts.Detect(_shapes, _candidates, contactOffset); }

bool PhysicsWorld::IsQueried(const Collider& collider, int layerMask, bool includeTriggers) const {
    if (collider.isTrigger && !includeTriggers) return false;
    const int layer = LayerMatrix::Clamp(collider.gameObject().Layer());
    return (static_cast<std::uint32_t>(layerMask) >> layer) & 1u;
}

template <class Visit>
void PhysicsWorld::ForEachRayHit(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers,
                                 Visit&& visit) const {
    const float length = glm::length(ray.direction);
    if (length <= 0.0f || !(maxDistance >= 0.0f)) return;
    const Ray unit{ray.origin, ray.direction / length};
    for (Collider* collider : _colliders) {
        if (!collider || !IsQueried(*collider, layerMask, includeTriggers)) continue;
        RaycastHit hit;
        if (!collider->WorldShape().Raycast(unit, maxDistance, hit.distance, hit.normal)) continue;
        hit.collider = collider;
        hit.point = unit.GetPoint(hit.distance);
        visit(hit);
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                                bool includeTriggers) const {
    std::optional<RaycastHit> nearest;
    ForEachRayHit(ray, maxDistance, layerMask, includeTriggers, [&](const RaycastHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 bool includeTriggers) const {
    std::vector<RaycastHit> hits;
    ForEachRayHit(ray, maxDistance, layerMask, includeTriggers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                   bool includeTriggers) const {
    std::vector<Collider*> found;
    const ColliderShape probe = ColliderShape::Sphere(center, std::max(radius, 0.0f));
    for (Collider* collider : _colliders) {
        if (!collider || !IsQueried(*collider, layerMask, includeTriggers)) continue;
        if (ShapeContact::Between(probe, collider->WorldShape()).separation <= 0.0f) found.push_back(collider);
    }
    return found;
}

}  // namespace Vosk::Engine
