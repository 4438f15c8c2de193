#pragma once
#include <string>

#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Gates::Runtime {

// The look of the marker shown on a cell a gate stands on, asset "CFG_GridCellSettings".
class GridCellSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // Uniform scale of the marker against its cell.
    float Size() const { return _size; }
    // Local height of the marker above its cell.
    float YPosition() const { return _yPosition; }
    // The shader the marker's material is made for.
    const std::string& Material() const { return _material; }
    glm::vec4 PlayerColor() const { return _playerColor; }
    glm::vec4 EnemyColor() const { return _enemyColor; }

private:
    float _size = 0.9f;
    float _yPosition = 0.02f;
    std::string _material = "Unlit";
    glm::vec4 _playerColor{0.2f, 0.45f, 1.0f, 0.6f};
    glm::vec4 _enemyColor{1.0f, 0.3f, 0.25f, 0.6f};
};

}  // namespace Vosk::Gates::Runtime
