#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "ContactTracker.h"
#include "CrowdSpreader.h"
#include "LayerMatrix.h"
#include "PairFilter.h"
#include "PairKeeper.h"
#include "PairRefresher.h"
#include "SeparationSolver.h"
#include "SpatialGrid.h"
#include "StepBody.h"
#include "StepPair.h"
#include "StepShape.h"
#include "vosk/engine/Ray.h"
#include "vosk/engine/RaycastHit.h"

namespace Vosk::Engine {

class Collider;
struct ColliderShape;

// Everything the Physics facade works on: the registered colliders, the
// layer matrix, the settings and the buffers reused from step to step.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Register(Collider& collider);
    // Without notices only for a collider that is being freed.
    void Unregister(Collider& collider, bool notify = true);

    void Step();

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers) const;
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                         bool includeTriggers) const;

    LayerMatrix& Layers() { return _layers; }
    float cellSize = 2.0f;
    int solverIterations = 4;
    float contactOffset = 0.01f;

private:
    // Whether the slots moved, as `_newSlot` then says.
    bool Compact();
    void ReserveForColliders();
    void WriteBackPositions();
    void SyncShapes();
    int BodyIndexOf(Rigidbody& body);
    void FindCandidates();
    void FillPairing();
    // The candidates by a search of every shape, on a grid of their own.
    void SearchCandidates();
    // After the separation: the candidates again for where the bodies now stand.
    void RefreshCandidates();
    void Resolve();
    void DetectContacts();
    bool IsQueried(const Collider& collider, int layerMask, bool includeTriggers) const;
    template <class Visit>
    void ForEachRayHit(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers, Visit&& visit) const;

    std::vector<Collider*> _colliders;
    // Where each slot's collider went in the last packing, -1 if it left.
    std::vector<int> _newSlot;
    bool _hasHoles = false;
    std::uint32_t _nextSerial = 1;
    LayerMatrix _layers;
    bool _stepping = false;
    long _stepCount = 0;

    std::vector<StepShape> _shapes;
    std::vector<StepBody> _bodies;
    bool _hasDynamicBodies = false;
    SpatialGrid _grid;
    PairFilter _pairs{_layers};
    std::vector<StepPair> _candidates;
    // Shapes the separation moved further than the pair margin.
    std::vector<std::uint32_t> _far;
    PairRefresher _refresher;
    PairKeeper _keeper;
    // Whether the step's candidates came from the carried pairs (their grid
    // is the keeper's) rather than from a search of all on `_grid`.
    bool _keptCandidates = false;
    std::size_t _reservedColliders = 0;
    CrowdSpreader _spreader;
    SeparationSolver _solver;
    ContactTracker _contacts;
};

}  // namespace Vosk::Engine
