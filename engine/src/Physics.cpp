/*
 * Forwards the public physics calls to the single PhysicsWorld instance, which holds the settings
 * and does the work. Install hooks Step into the frame loop; the setters keep unusable settings
 * out of the world.
 */
#include "vosk/engine/Physics.h"

#include <string>

#include "physics/PhysicsWorld.h"
#include "vosk/engine/FrameLoop.h"
#include "vosk/engine/Log.h"

namespace Vosk::Engine {
namespace {

PhysicsWorld& World() { return PhysicsWorld::Instance(); }

}  // namespace

void Physics::Install() {
    FrameLoop::SetPhysicsStep([](float deltaTime) { Step(deltaTime); });
}

// The frame loop's delta is ignored; the world's own Step takes no time argument.
void Physics::Step(float) { World().Step(); }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().Layers().SetIgnore(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) { return World().Layers().Ignores(layerA, layerB); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers) {
    return World().Raycast(ray, maxDistance, layerMask, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool includeTriggers) {
    return World().RaycastAll(ray, maxDistance, layerMask, includeTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              bool includeTriggers) {
    return World().OverlapSphere(center, radius, layerMask, includeTriggers);
}

float Physics::CellSize() { return World().cellSize; }

void Physics::SetCellSize(float size) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes;
    // size <= 0 would let NaN through.
    if (!(size > 0.0f)) {
        Log::Warning("Physics cell size must be above 0; keeping " + std::to_string(World().cellSize));
        return;
    }
    World().cellSize = size;
}

int Physics::SolverIterations() { return World().solverIterations; }

// Values below 1 are raised to 1 without a warning, unlike a bad cell size, which leaves the old
// value in place.
void Physics::SetSolverIterations(int iterations) { World().solverIterations = iterations < 1 ? 1 : iterations; }

float Physics::ContactOffset() { return World().contactOffset; }

void Physics::SetContactOffset(float offset) { World().contactOffset = offset < 0.0f ? 0.0f : offset; }

}  // namespace Vosk::Engine
