#pragma once
#include <string>

#include <glm/glm.hpp>

#include "core/Config/ConfigRecord.h"
#include "features/Unit/UnitPose.h"

namespace Vosk::Units::Runtime {

// How the unit view template of one tier and side is built: a body, a head
// that grows as health runs out, the team colour and the look of a unit that
// has blinked its last. Asset "CFG_UnitLook_xy". A hurt unit keeps its side:
// the blink's light frames are a pale shade of the team colour and the final
// look a dark one, so a worn crowd still reads as one team or the other.
class UnitLook : public Core::Runtime::ConfigRecord {
public:
    const std::string& Template() const { return _template; }
    float Scale() const { return _scale; }
    glm::vec4 TeamColor() const { return _teamColor; }
    glm::vec4 FinalColor() const { return _finalColor; }
    glm::vec4 FlashColor() const { return _flashColor; }
    glm::vec3 BodySize() const { return _bodySize; }
    float HeadSize() const { return _headSize; }
    float HeadHeight() const { return _headHeight; }
    // Of the physics body in the world; the same for every unit keeps queues within reach.
    float BodyRadius() const { return _bodyRadius; }
    glm::vec4 OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }
    // Seconds of the running and pushing loops of the animator.
    float RunClipLength() const { return _runClipLength; }
    float PushClipLength() const { return _pushClipLength; }
    // A soft dark disc on the ground under the unit, so it stands on the lane; none at size 0.
    float ShadowSize() const { return _shadowSize; }
    glm::vec4 ShadowColor() const { return _shadowColor; }
    // How the body shows running and pushing.
    const UnitPose::Motion& PoseMotion() const { return _poseMotion; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::string _template;
    float _scale = 1.0f;
    glm::vec4 _teamColor{1.0f};
    glm::vec4 _finalColor{0.3f, 0.3f, 0.3f, 1.0f};
    glm::vec4 _flashColor{1.0f};
    glm::vec3 _bodySize{0.7f, 0.4f, 0.7f};
    float _headSize = 0.45f;
    float _headHeight = 1.0f;
    float _bodyRadius = 0.5f;
    glm::vec4 _outlineColor{1.0f, 0.85f, 0.2f, 1.0f};
    float _outlineWidth = 0.06f;
    float _runClipLength = 0.5f;
    float _pushClipLength = 0.6f;
    float _shadowSize = 0.0f;
    glm::vec4 _shadowColor{0.0f, 0.0f, 0.0f, 0.25f};
    UnitPose::Motion _poseMotion;
};

}  // namespace Vosk::Units::Runtime
