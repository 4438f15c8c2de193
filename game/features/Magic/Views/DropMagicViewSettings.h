#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Magic::Runtime {

// The drag view of the cards that act at once where they are dropped. Asset
// "CFG_DropMagicViewSettings".
class DropMagicViewSettings : public Core::Runtime::ConfigRecord {
public:
    const std::string& Template() const { return _template; }
    // Square of the drawn circle's radius.
    float SqrRange() const { return _sqrRange; }
    // Kept for the designers; these cards fire at the release.
    float DropDuration() const { return _dropDuration; }
    int RangeCircleVertexCount() const { return _rangeCircleVertexCount; }
    float RangeCircleYPosition() const { return _rangeCircleYPosition; }
    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    float MinZ() const { return _minZ; }
    float MaxZ() const { return _maxZ; }
    // How far past the wall a card of either side may still be dropped.
    float WallOffset() const { return _wallOffset; }
    glm::vec4 InsideColor() const { return _insideColor; }
    glm::vec4 OutsideColor() const { return _outsideColor; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::string _template;
    float _sqrRange = 1.0f;
    float _dropDuration = 0.0f;
    int _rangeCircleVertexCount = 32;
    float _rangeCircleYPosition = 0.1f;
    float _minX = 0.0f;
    float _maxX = 0.0f;
    float _minZ = 0.0f;
    float _maxZ = 0.0f;
    float _wallOffset = 0.0f;
    glm::vec4 _insideColor{1.0f};
    glm::vec4 _outsideColor{1.0f};
};

}  // namespace Vosk::Magic::Runtime
