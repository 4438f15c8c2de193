#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Magic::Runtime {

// The meteor's drag view and its fall. Asset "CFG_MeteorViewSettings".
class MeteorViewSettings : public Core::Runtime::ConfigRecord {
public:
    const std::string& Template() const { return _template; }
    // Square of the circle's radius, and the squared range of the strike.
    float SqrRange() const { return _sqrRange; }
    // Seconds the meteor falls after the drop.
    float DropDuration() const { return _dropDuration; }
    int RangeCircleVertexCount() const { return _rangeCircleVertexCount; }
    float RangeCircleYPosition() const { return _rangeCircleYPosition; }
    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    float MaxZ() const { return _maxZ; }
    glm::vec4 InsideColor() const { return _insideColor; }
    glm::vec4 OutsideColor() const { return _outsideColor; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::string _template;
    float _sqrRange = 1.0f;
    float _dropDuration = 1.0f;
    int _rangeCircleVertexCount = 32;
    float _rangeCircleYPosition = 0.1f;
    float _minX = 0.0f;
    float _maxX = 0.0f;
    float _maxZ = 0.0f;
    glm::vec4 _insideColor{1.0f};
    glm::vec4 _outsideColor{1.0f};
};

}  // namespace Vosk::Magic::Runtime
