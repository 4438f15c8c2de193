#pragma once
#include <memory>
#include <vector>

#include "cheat-console/ICheatCommandSource.h"
#include "services/Arenas/IArenaService.h"
#include "services/Cards/ICardService.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/Gates/IGateService.h"
#include "services/Magic/IMagicService.h"
#include "services/Map/IMapService.h"
#include "services/Map/MapServiceSaveData.h"
#include "services/Map/MapServiceSettings.h"
#include "services/Tutorials/ITutorialService.h"
#include "services/Unit/IUnitService.h"
#include "services/Vfx/IVfxService.h"

namespace Vosk::Maps::Runtime {
class Map;
class MapView;
}  // namespace Vosk::Maps::Runtime

namespace Vosk::Services::Runtime {

// Owns the map: loads a fresh one at start-up and for every fight, hands its parts to the
// services that work on it, knows where each side's gate grid ends and shows the wall's
// score as percentages.
class MapService : public IMapService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    MapService();
    ~MapService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& f) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

    const std::vector<Gates::Runtime::GridCell*>& PlayerGridCells() const override { return _playerGridCells; }
    void Run() override;
    void LoadMap() override;
    void UnloadMap() override;
    bool IsPositionInGridArea(glm::vec3 targetPosition, bool isPlayerGrid = true) override;

    void MapCheat();

    // The loaded map object, or nothing.
    Maps::Runtime::MapView* MapView() const;

private:
    void HandleWallMoved(Maps::Runtime::WallView* wall, float eval);
    void CollectPlayerGridCells();
    void CacheGridBoundaries();
    int CurrentArenaId() const;

    IArenaService* _arenaService = nullptr;
    ICardService* _cardService = nullptr;
    IEnemyAiService* _enemyAiService = nullptr;
    IGateService* _gateService = nullptr;
    IMagicService* _magicService = nullptr;
    ITutorialService* _tutorialService = nullptr;
    IUnitService* _unitService = nullptr;
    IVfxService* _vfxService = nullptr;
    MapServiceSettings* _settings = nullptr;

    std::unique_ptr<Maps::Runtime::Map> _map;
    std::vector<Gates::Runtime::GridCell*> _playerGridCells;
    float _playerMaxZ = 0.0f;
    float _enemyMinZ = 0.0f;
    MapServiceSaveData _saveData;
};

}  // namespace Vosk::Services::Runtime
