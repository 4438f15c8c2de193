/*
 * Fills a map layout from its config record, then checks the values against each other. Values go
 * to the reader under their members' names, with a separate call for sizes that have to be
 * positive, and the environments are read as a list of nested structs. The checks come last
 * because they compare several fields, which must all have been read by then.
 */
#include "features/Map/MapLayout.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Maps::Runtime {

using Engine::MeshKind;

void EnvironmentLayout::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_name", _name);
    reader.Enum("_propMesh", _propMesh,
                {{"Box", MeshKind::Box}, {"Sphere", MeshKind::Sphere}, {"Capsule", MeshKind::Capsule},
                 {"Cylinder", MeshKind::Cylinder}, {"Cone", MeshKind::Cone}});
    reader.Field("_propSize", _propSize);
    reader.Colour("_propColor", _propColor);
    reader.Field("_propPositions", _propPositions);
    // Read with the plain call, not the positive one, because a side of 0 is the valid way to ask
    // for no plane.
    reader.Field("_floorSize", _floorSize);
    reader.Colour("_floorColor", _floorColor);
}

void MapLayout::Read(Core::Runtime::RecordReader& reader) {
    reader.PositiveField("_laneLength", _laneLength);
    reader.PositiveField("_laneWidth", _laneWidth);
    reader.Colour("_groundColor", _groundColor);
    reader.Colour("_playerGroundColor", _playerGroundColor);
    reader.Colour("_enemyGroundColor", _enemyGroundColor);
    reader.Colour("_highlightColor", _highlightColor);
    reader.Field("_wallPosition", _wallPosition);
    reader.PositiveField("_wallSize", _wallSize);
    reader.Field("_pushTextOffset", _pushTextOffset);
    reader.PositiveField("_pushTextSize", _pushTextSize);
    // One value serves both sides, mirrored to -z for the opponent. With 10.5, a depth of 0.2 and
    // a wall of depth 1 at z 0, the near edge is 10.4 against the wall's 0.5, and -10.4 against
    // -0.5. Merely touching the wall already fails.
    reader.Field("_finishLineZ", _finishLineZ);
    reader.PositiveField("_finishLineDepth", _finishLineDepth);
    reader.Colour("_finishLineColor", _finishLineColor);
    reader.Field("_playerCannonPosition", _playerCannonPosition);
    reader.Field("_enemyCannonPosition", _enemyCannonPosition);
    reader.Field("_playerRowsZ", _playerRowsZ);
    reader.Field("_enemyRowsZ", _enemyRowsZ);
    reader.Field("_cellsX", _cellsX);
    reader.PositiveField("_cellSize", _cellSize);
    reader.Colour("_cellColor", _cellColor);
    reader.Field("_evalPlayerTextPosition", _evalPlayerTextPosition);
    reader.Field("_evalEnemyTextPosition", _evalEnemyTextPosition);
    reader.PositiveField("_evalTextSize", _evalTextSize);
    reader.Colour("_evalPlayerTextColor", _evalPlayerTextColor);
    reader.Colour("_evalEnemyTextColor", _evalEnemyTextColor);
    reader.Structs("_environments", _environments);

    // A finish line inside the wall would decide the fight on the first frame.
    if (_finishLineZ - _finishLineDepth * 0.5f <= _wallPosition.z + _wallSize.z * 0.5f ||
        -_finishLineZ + _finishLineDepth * 0.5f >= _wallPosition.z - _wallSize.z * 0.5f)
        reader.Fail("_finishLineZ", "the finish lines must stand clear of the wall on both sides");
    // These lists start out empty, so the record has to supply them. Both grids share the x list,
    // and whichever list is empty, the failure is reported under "_cellsX".
    if (_playerRowsZ.empty() || _enemyRowsZ.empty() || _cellsX.empty())
        reader.Fail("_cellsX", "both grids need at least one row of at least one cell");
}

}  // namespace Vosk::Maps::Runtime
