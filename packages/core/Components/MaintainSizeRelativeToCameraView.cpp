/*
 * Rescales its object every frame in proportion to its distance from the main camera, which is
 * looked up once on waking; without a camera the scale stays untouched.
 */
#include "core/Components/MaintainSizeRelativeToCameraView.h"

#include <glm/glm.hpp>

#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"

namespace Vosk::Core::Runtime {

void MaintainSizeRelativeToCameraView::Awake() {
    if (Engine::Camera* camera = Engine::Camera::Main()) _mainCamera = &camera->gameObject();
    _defaultSize = transform().LocalScale().x;
}

void MaintainSizeRelativeToCameraView::Update() {
    Engine::GameObject* camera = _mainCamera.Get();
    if (!camera) return;
    const float distance = glm::distance(transform().Position(), camera->transform().Position());
    // With a target of 14 and a designed scale of 0.5, a distance of 28 gives 28 / 14 * 0.5 = 1.
    // The designed x scale is used for all three axes.
    transform().SetLocalScale(glm::vec3(distance / _targetSize * _defaultSize));
}

}  // namespace Vosk::Core::Runtime
