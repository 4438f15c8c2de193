#pragma once
#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ray.h"

namespace Vosk::Engine {

// A perspective camera looking along its transform's forward (+z), x right,
// y up. Screen points are pixels with the origin bottom-left.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera marked as the main one.
    static Camera* Main();
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    glm::vec4 BackgroundColor() const { return _background; }
    void SetBackgroundColor(const glm::vec4& color) { _background = color; }
    float Aspect() const;

    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    // x, y in pixels; z is the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

private:
    bool _isMain = false;
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    glm::vec4 _background{0.45f, 0.62f, 0.85f, 1.0f};
};

}  // namespace Vosk::Engine
