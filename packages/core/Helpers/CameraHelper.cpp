/*
 * Projects the mouse pointer onto a horizontal plane along the camera's ray.
 */
#include "core/Helpers/CameraHelper.h"

#include "vosk/engine/Camera.h"
#include "vosk/engine/Input.h"

namespace Vosk::Core::Runtime {

glm::vec3 CameraHelper::GetMouseWorldPositionAtY(const Engine::Camera& mainCamera, float yValue) {
    const Engine::Ray ray = mainCamera.ScreenPointToRay(Engine::Input::MousePosition());
    // Distance along the ray to the plane: origin y 10, direction y -0.5 and yValue 0 give k = 20.
    const float k = (yValue - ray.origin.y) / ray.direction.y;
    return ray.origin + ray.direction * k;
}

}  // namespace Vosk::Core::Runtime
