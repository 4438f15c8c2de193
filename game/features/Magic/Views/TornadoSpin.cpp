/*
 * Adds each frame's share of a constant turn about the parent's vertical axis: 360 degrees per
 * second over 0.05 seconds gives 18 degrees.
 */
#include "features/Magic/Views/TornadoSpin.h"

#include <glm/gtc/quaternion.hpp>

#include "vosk/engine/Time.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Magic::Runtime {

void TornadoSpin::Update() {
    const float angle = glm::radians(_degreesPerSecond * Engine::Time::DeltaTime());
    transform().SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)) * transform().LocalRotation());
}

}  // namespace Vosk::Magic::Runtime
