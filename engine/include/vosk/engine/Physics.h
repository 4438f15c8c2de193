#pragma once
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Ray.h"
#include "vosk/engine/RaycastHit.h"

namespace Vosk::Engine {

class Collider;

// The physics module. Colliders join it while enabled on an active object;
// a pair of colliders interacts only when at least one has a Rigidbody and
// their layers collide.
//
// One step: colliders follow their transforms; dynamic bodies are pushed out
// of solid colliders and out of each other (kinematic bodies and colliders
// without a body never give way); then trigger enter/stay/exit and
// collision-enter notices go to every component on both objects, in the
// order the pairs were found. A collider switched off, deactivated or
// destroyed ends its trigger contacts at once with exit notices.
class Physics {
public:
    static constexpr int ALL_LAYERS = ~0;
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // Makes the frame loop run a step after input, before Update. Call once at start.
    static void Install();
    // Bodies are placed by game code, so a step needs no time of its own.
    static void Step(float deltaTime = 0.0f);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Queries see colliders where their transforms are now, not where the
    // last step left them. A ray starting inside a collider does not hit it.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                             int layerMask = ALL_LAYERS, bool includeTriggers = true);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              int layerMask = ALL_LAYERS, bool includeTriggers = true);
    // Colliders touching or inside the sphere, in the order they joined.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = ALL_LAYERS,
                                                bool includeTriggers = true);

    // Edge of the cells of the pair search, about the size of the common body.
    static float CellSize();
    static void SetCellSize(float size);
    // Rounds of sharing overlaps between bodies before the ordered passes
    // from the solids outwards; at least 1, which finds who presses on a solid.
    static int SolverIterations();
    static void SetSolverIterations(int iterations);
    // Solid colliders closer than this still count as touching.
    static float ContactOffset();
    static void SetContactOffset(float offset);
};

}  // namespace Vosk::Engine
