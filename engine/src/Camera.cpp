/*
 * Registers each camera for its lifetime so Main() can find one, and converts between screen
 * pixels and world space. ScreenPointToRay() and WorldToScreenPoint() use the same field of view
 * and aspect, so a change to one must be matched in the other.
 */
#include "vosk/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Screen.h"

namespace Vosk::Engine {
namespace {
std::vector<Camera*>& All() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() { All().push_back(this); }
Camera::~Camera() { std::erase(All(), this); }

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        // With several enabled main cameras, the one constructed first wins.
        if (camera->_isMain && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    _near = nearPlane;
    _far = farPlane;
}

float Camera::Aspect() const {
    return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) : 1.0f;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // Maps pixels to -1..1: x = 600 on an 800-wide screen gives 0.5.
    const float ndcX = 2.0f * screenPoint.x / static_cast<float>(std::max(1, Screen::Width())) - 1.0f;
    const float ndcY = 2.0f * screenPoint.y / static_cast<float>(std::max(1, Screen::Height())) - 1.0f;
    const glm::vec3 local(ndcX * halfHeight * Aspect(), ndcY * halfHeight, 1.0f);
    const glm::quat rotation = transform().Rotation();
    Ray ray;
    ray.direction = glm::normalize(rotation * local);
    // `local` has z = 1, so scaling it by the near distance lands on the near plane. The
    // normalized direction would fall short of it away from the centre.
    ray.origin = transform().Position() + rotation * (local * _near);
    return ray;
}

// The returned z is the depth along the view axis, negative behind the camera, where x and y come
// out mirrored; check z before using them.
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
    const float halfHeight = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // A point level with the camera has no projection, so x and y are zero instead of a division
    // by almost nothing.
    if (std::abs(local.z) < 1e-6f) return {0.0f, 0.0f, local.z};
    const float ndcX = local.x / (local.z * halfHeight * Aspect());
    const float ndcY = local.y / (local.z * halfHeight);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), local.z};
}

glm::mat4 Camera::ViewMatrix() const {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    // The world is left-handed (+z forward); GL looks down -z, so mirror z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(_fieldOfView), Aspect(), _near, _far);
}

}  // namespace Vosk::Engine
