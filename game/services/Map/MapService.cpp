/*
 * Owns the map and passes its views to the services that act on them. Injection comes first, then
 * Run, which creates the Map object; later LoadMap calls reuse it. A successful load collects the
 * player cells, sets up the other services and ends by caching the two z limits that
 * IsPositionInGridArea reads.
 */
#include "services/Map/MapService.h"

#include <algorithm>
#include <limits>

#include "cheat-console/CheatCommandTable.h"
#include "content/MapTemplate.h"
#include "features/Arenas/Arena.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Map/HighlightedGroundView.h"
#include "features/Map/Map.h"
#include "features/Map/MapModel.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "vosk/engine/Log.h"

namespace Vosk::Services::Runtime {

using Maps::Runtime::Map;

MapService::MapService() = default;
// Destroying a unique_ptr to Map needs the complete type, which this file includes.
MapService::~MapService() = default;

void MapService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    f.Service("_arenaService", _arenaService)
        .Service("_cardService", _cardService)
        .Service("_enemyAiService", _enemyAiService)
        .Service("_gateService", _gateService)
        .Service("_magicService", _magicService)
        .Service("_tutorialService", _tutorialService)
        .Service("_unitService", _unitService)
        .Service("_vfxService", _vfxService)
        .Value("_settings", _settings);
}

void MapService::HandleDependenciesInjected() {
    // Added once; the handler looks up the current view on each call, so a newly loaded map needs
    // no new subscription.
    _unitService->OnWallMoved() += [this](Maps::Runtime::WallView* wall, float eval) { HandleWallMoved(wall, eval); };
    Map::InitStatic(_settings->MapSettings());
    Maps::Runtime::MapView::InitStatic(_settings->MapViewSettings());
    Maps::Runtime::WallView::InitStatic(_settings->WallViewSettings());
    Maps::Runtime::HighlightedGroundView::InitStatic(_settings->HighlightedGroundViewSettings());
    Content::Runtime::RegisterMapTemplates(_settings->Models());
    _saveData = _saveData.Load();
}

void MapService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("map", this, &MapService::MapCheat);
}

void MapService::Run() {
    // The first model is the one used, so the settings must list at least one.
    _map = std::make_unique<Map>(_settings->Models().front());
    LoadMap();
}

void MapService::LoadMap() {
    Maps::Runtime::MapView* view = _map->Load();
    if (!view) {
        // The old cells went with the old map.
        _playerGridCells.clear();
        Engine::Log::Error("Map " + _map->Model()->Template() + " could not be loaded");
        return;
    }
    view->UpdateEnvironment(CurrentArenaId());
    // This and CacheGridBoundaries use MapView() without a null check, so they may run only after
    // the load has succeeded.
    CollectPlayerGridCells();
    _cardService->Init();
    _enemyAiService->HandleMapLoaded(view->GridView());
    _gateService->InitGrid(view->GridView(), view->HighlightedGroundView());
    _magicService->Init(view->WallView(), view->HighlightedGroundView());
    _tutorialService->Init(view->HighlightedGroundView());
    _unitService->InitSpawners(view->UnitSpawnerView(), view->EnemyUnitSpawnerView(), view->WallView());
    _vfxService->Init(view->WallView());
    CacheGridBoundaries();
}

void MapService::UnloadMap() {
    // Before Run there is no map, and the call does nothing.
    if (_map) _map->Unload();
}

bool MapService::IsPositionInGridArea(glm::vec3 targetPosition, bool isPlayerGrid) {
    // Only z counts, and the limit itself is inside: with a player limit of -2, a point at -2
    // passes and one at -1.9 does not. Neither side has an outer edge.
    return isPlayerGrid ? targetPosition.z <= _playerMaxZ : targetPosition.z >= _enemyMinZ;
}

void MapService::MapCheat() { Engine::Log::Info("mapCheat"); }

Maps::Runtime::MapView* MapService::MapView() const { return _map ? _map->View() : nullptr; }

void MapService::HandleWallMoved(Maps::Runtime::WallView*, float eval) {
    if (Maps::Runtime::MapView* view = MapView()) view->UpdateEval(eval);
}

void MapService::CollectPlayerGridCells() {
    _playerGridCells.clear();
    for (Gates::Runtime::GridRowView* row : MapView()->GridView()->PlayerRows()) {
        // Addresses are stored, not copies, so the list is valid only for the grid it was taken
        // from and is rebuilt on each load.
        for (Gates::Runtime::GridCell& cell : row->GridCells()) _playerGridCells.push_back(&cell);
    }
}

// The boundaries stay as they were when a side has no cells at all.
void MapService::CacheGridBoundaries() {
    const Gates::Runtime::GridView& grid = *MapView()->GridView();
    // Starting at minus infinity lets the first cell win, and a value still infinite at the end
    // means there were no cells. Player rows at -6, -4 and -2 give -2; the enemy side mirrors this
    // with the minimum, so 3 and 5 give 3.
    float playerMaxZ = -std::numeric_limits<float>::infinity();
    for (const Gates::Runtime::GridRowView* row : grid.PlayerRows()) {
        for (const Gates::Runtime::GridCell& cell : row->GridCells()) playerMaxZ = std::max(playerMaxZ, cell.Position().z);
    }
    float enemyMinZ = std::numeric_limits<float>::infinity();
    for (const Gates::Runtime::GridRowView* row : grid.EnemyRows()) {
        for (const Gates::Runtime::GridCell& cell : row->GridCells()) enemyMinZ = std::min(enemyMinZ, cell.Position().z);
    }
    if (playerMaxZ > -std::numeric_limits<float>::infinity()) _playerMaxZ = playerMaxZ;
    if (enemyMinZ < std::numeric_limits<float>::infinity()) _enemyMinZ = enemyMinZ;
}

// While no arena is being played the map shows its first environment.
int MapService::CurrentArenaId() const {
    const Arenas::Runtime::Arena* arena = _arenaService->CurrentArena();
    return arena ? arena->Id() : 0;
}

}  // namespace Vosk::Services::Runtime
