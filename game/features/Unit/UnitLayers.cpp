/*
 * Switches off collisions pair by pair; the loop includes the fallen layer itself, so fallen
 * bodies ignore one another too.
 */
#include "features/Unit/UnitLayers.h"

#include "vosk/engine/Physics.h"

namespace Vosk::Units::Runtime {

void IgnoreUnitCollisions() {
    using Engine::Physics;
    Physics::IgnoreLayerCollision(UNIT_LAYER, ENEMY_UNIT_LAYER);
    for (int layer : {UNIT_LAYER, ENEMY_UNIT_LAYER, FALLEN_UNIT_LAYER}) {
        Physics::IgnoreLayerCollision(layer, CANNON_LAYER);
        Physics::IgnoreLayerCollision(layer, FALLEN_UNIT_LAYER);
    }
}

}  // namespace Vosk::Units::Runtime
