#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"
#include "vosk/engine/Mesh.h"

namespace Vosk::Maps::Runtime {

// One decorative look of the lane's surroundings; the map shows the one of the current arena.
struct EnvironmentLayout {
    std::string _name = "Environment";
    Engine::MeshKind _propMesh = Engine::MeshKind::Cylinder;
    glm::vec3 _propSize{1.0f};
    glm::vec4 _propColor{1.0f};
    std::vector<glm::vec3> _propPositions;
    // The land around the lane, a plane just below it centred on the lane; no
    // plane while either side is 0.
    glm::vec2 _floorSize{0.0f};
    glm::vec4 _floorColor{1.0f};

    void Read(Core::Runtime::RecordReader& reader);
};

// Where everything of a map template stands and how it looks, asset "CFG_MapLayout_xy". The
// template builds the map from it, so moving a cannon or a grid row is a change of this file.
class MapLayout : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // The lane runs along z from -length/2 to +length/2 and spans x from -width/2 to +width/2.
    float LaneLength() const { return _laneLength; }
    float LaneWidth() const { return _laneWidth; }
    glm::vec4 GroundColor() const { return _groundColor; }
    glm::vec4 PlayerGroundColor() const { return _playerGroundColor; }
    glm::vec4 EnemyGroundColor() const { return _enemyGroundColor; }
    glm::vec4 HighlightColor() const { return _highlightColor; }

    glm::vec3 WallPosition() const { return _wallPosition; }
    glm::vec3 WallSize() const { return _wallSize; }
    glm::vec3 PushTextOffset() const { return _pushTextOffset; }
    float PushTextSize() const { return _pushTextSize; }

    // The player's finish line stands at +FinishLineZ, the opponent's at -FinishLineZ.
    float FinishLineZ() const { return _finishLineZ; }
    float FinishLineDepth() const { return _finishLineDepth; }
    glm::vec4 FinishLineColor() const { return _finishLineColor; }

    glm::vec3 PlayerCannonPosition() const { return _playerCannonPosition; }
    glm::vec3 EnemyCannonPosition() const { return _enemyCannonPosition; }

    // Rows in order; every row has one cell per entry of CellsX.
    const std::vector<float>& PlayerRowsZ() const { return _playerRowsZ; }
    const std::vector<float>& EnemyRowsZ() const { return _enemyRowsZ; }
    const std::vector<float>& CellsX() const { return _cellsX; }
    float CellSize() const { return _cellSize; }
    glm::vec4 CellColor() const { return _cellColor; }

    glm::vec3 EvalPlayerTextPosition() const { return _evalPlayerTextPosition; }
    glm::vec3 EvalEnemyTextPosition() const { return _evalEnemyTextPosition; }
    float EvalTextSize() const { return _evalTextSize; }
    glm::vec4 EvalPlayerTextColor() const { return _evalPlayerTextColor; }
    glm::vec4 EvalEnemyTextColor() const { return _evalEnemyTextColor; }

    const std::vector<EnvironmentLayout>& Environments() const { return _environments; }

private:
    float _laneLength = 28.0f;
    float _laneWidth = 16.0f;
    glm::vec4 _groundColor{1.0f};
    glm::vec4 _playerGroundColor{0.55f, 0.7f, 1.0f, 1.0f};
    glm::vec4 _enemyGroundColor{1.0f, 0.6f, 0.55f, 1.0f};
    glm::vec4 _highlightColor{1.0f, 1.0f, 1.0f, 0.35f};
    glm::vec3 _wallPosition{0.0f, 1.0f, 0.0f};
    glm::vec3 _wallSize{14.0f, 2.0f, 1.0f};
    glm::vec3 _pushTextOffset{0.0f, 2.0f, 0.0f};
    float _pushTextSize = 1.0f;
    float _finishLineZ = 10.5f;
    float _finishLineDepth = 0.2f;
    glm::vec4 _finishLineColor{1.0f};
    glm::vec3 _playerCannonPosition{0.0f, 0.0f, -12.5f};
    glm::vec3 _enemyCannonPosition{0.0f, 0.0f, 12.5f};
    std::vector<float> _playerRowsZ;
    std::vector<float> _enemyRowsZ;
    std::vector<float> _cellsX;
    float _cellSize = 1.4f;
    glm::vec4 _cellColor{1.0f, 1.0f, 1.0f, 0.15f};
    glm::vec3 _evalPlayerTextPosition{-6.0f, 0.05f, -1.0f};
    glm::vec3 _evalEnemyTextPosition{-6.0f, 0.05f, 1.0f};
    float _evalTextSize = 1.0f;
    glm::vec4 _evalPlayerTextColor{1.0f};
    glm::vec4 _evalEnemyTextColor{1.0f};
    std::vector<EnvironmentLayout> _environments;
};

}  // namespace Vosk::Maps::Runtime
