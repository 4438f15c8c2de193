#pragma once
#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Maps::Runtime {

// How the wall answers a push and how it shows who is pushing, asset "CFG_WallViewSettings".
class WallViewSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // World units of wall travel per second per unit of net push power.
    float SpeedMultiplier() const { return _speedMultiplier; }
    // The largest wall step of one frame, either way.
    float MaxPositionDelta() const { return _maxPositionDelta; }
    // A net push power below this in magnitude moves nothing.
    float PushPowerDeadZone() const { return _pushPowerDeadZone; }
    glm::vec4 WallColorWhenPlayerIsPushing() const { return _wallColorWhenPlayerIsPushing; }
    glm::vec4 WallColorWhenEnemyIsPushing() const { return _wallColorWhenEnemyIsPushing; }
    glm::vec4 TextColorWhenPlayerIsPushing() const { return _textColorWhenPlayerIsPushing; }
    glm::vec4 TextColorWhenEnemyIsPushing() const { return _textColorWhenEnemyIsPushing; }

private:
    float _speedMultiplier = 0.05f;
    float _maxPositionDelta = 0.1f;
    float _pushPowerDeadZone = 0.5f;
    glm::vec4 _wallColorWhenPlayerIsPushing{0.2f, 0.45f, 1.0f, 1.0f};
    glm::vec4 _wallColorWhenEnemyIsPushing{1.0f, 0.3f, 0.25f, 1.0f};
    glm::vec4 _textColorWhenPlayerIsPushing{0.2f, 0.45f, 1.0f, 1.0f};
    glm::vec4 _textColorWhenEnemyIsPushing{1.0f, 0.3f, 0.25f, 1.0f};
};

}  // namespace Vosk::Maps::Runtime
