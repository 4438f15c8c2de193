#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Magic::Runtime {

// The tornado's drag view and its wandering. Asset "CFG_TornadoViewSettings".
class TornadoViewSettings : public Core::Runtime::ConfigRecord {
public:
    const std::string& Template() const { return _template; }
    // Square of the drawn circle's radius only: the push reaches as far as the effect says.
    float SqrRange() const { return _sqrRange; }
    // World units per second of the wandering.
    float Speed() const { return _speed; }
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
    float _speed = 1.0f;
    int _rangeCircleVertexCount = 32;
    float _rangeCircleYPosition = 0.1f;
    float _minX = 0.0f;
    float _maxX = 0.0f;
    float _maxZ = 0.0f;
    glm::vec4 _insideColor{1.0f};
    glm::vec4 _outsideColor{1.0f};
};

}  // namespace Vosk::Magic::Runtime
