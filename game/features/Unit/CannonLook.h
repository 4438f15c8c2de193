#pragma once
#include <string>

#include <glm/glm.hpp>

#include "core/Config/ConfigRecord.h"
#include "features/Unit/CannonShotPose.h"

namespace Vosk::Units::Runtime {

// How one side's cannon template is built: a base in the team colour with a
// round turret on it, a barrel pointing down the lane, the muzzle the units
// leave from, the shot animation and the grande bar above it. Asset
// "CFG_CannonLook_xy".
class CannonLook : public Core::Runtime::ConfigRecord {
public:
    const std::string& Template() const { return _template; }
    glm::vec4 BaseColor() const { return _baseColor; }
    glm::vec4 BarrelColor() const { return _barrelColor; }
    glm::vec4 TurretColor() const { return _turretColor; }
    glm::vec3 BaseSize() const { return _baseSize; }
    // Diameter of the turret's dome, its centre above the cannon's foot.
    float TurretSize() const { return _turretSize; }
    glm::vec3 TurretOffset() const { return _turretOffset; }
    // The barrel is a round tube: x and y its width and height, z its length forward.
    glm::vec3 BarrelSize() const { return _barrelSize; }
    glm::vec3 BarrelOffset() const { return _barrelOffset; }
    // In the cannon's own space: forward is towards the wall.
    glm::vec3 SpawnPointOffset() const { return _spawnPointOffset; }
    glm::vec3 ColliderSize() const { return _colliderSize; }
    float AnimationDuration() const { return _animationDuration; }
    float ShotClipLength() const { return _shotClipLength; }
    // How far the barrel recoils in the shot animation.
    float RecoilDistance() const { return _recoilDistance; }
    // How much bigger the barrel is at the shot, as a fraction of its size.
    float ShotPopScale() const { return _shotPopScale; }
    // The barrel's motion in the shot clip; the clip reaches the shot after the lead time.
    CannonShotPose::Motion ShotMotion() const;
    glm::vec3 SliderOffset() const { return _sliderOffset; }
    glm::vec2 SliderSize() const { return _sliderSize; }
    // Turn of the bar about the cannon's own x axis: positive tips its top towards
    // the cannon's front, 90 lays it flat on the ground.
    float SliderTiltDegrees() const { return _sliderTiltDegrees; }
    glm::vec4 SliderBackColor() const { return _sliderBackColor; }
    glm::vec4 SliderFillColor() const { return _sliderFillColor; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::string _template;
    glm::vec4 _baseColor{0.4f, 0.4f, 0.45f, 1.0f};
    glm::vec4 _barrelColor{0.2f, 0.2f, 0.25f, 1.0f};
    glm::vec4 _turretColor{0.5f, 0.5f, 0.55f, 1.0f};
    glm::vec3 _baseSize{1.6f, 0.8f, 1.6f};
    float _turretSize = 1.2f;
    glm::vec3 _turretOffset{0.0f, 0.8f, 0.0f};
    glm::vec3 _barrelSize{0.5f, 0.5f, 1.4f};
    glm::vec3 _barrelOffset{0.0f, 0.9f, 0.4f};
    glm::vec3 _spawnPointOffset{0.0f, 0.0f, 1.3f};
    glm::vec3 _colliderSize{1.6f, 1.2f, 1.6f};
    float _animationDuration = 0.3f;
    float _shotClipLength = 0.3f;
    float _recoilDistance = 0.3f;
    float _shotPopScale = 0.25f;
    glm::vec3 _sliderOffset{0.0f, 2.0f, 0.0f};
    glm::vec2 _sliderSize{1.6f, 0.2f};
    float _sliderTiltDegrees = 0.0f;
    glm::vec4 _sliderBackColor{0.1f, 0.1f, 0.1f, 0.8f};
    glm::vec4 _sliderFillColor{1.0f, 0.8f, 0.2f, 1.0f};
};

}  // namespace Vosk::Units::Runtime
