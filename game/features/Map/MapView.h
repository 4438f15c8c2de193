#pragma once
#include <vector>

#include "core/Components/View.h"
#include "features/Gates/GateForward.h"
#include "features/Map/MapForward.h"
#include "features/Unit/UnitForward.h"

namespace Vosk::Engine {
class GameObject;
class TextRenderer;
}  // namespace Vosk::Engine

namespace Vosk::Maps::Runtime {

class MapViewSettings;

// The battlefield object: it holds the wall, both cannons, the gate grids, the ground
// highlight, the arena environments and the two percentage texts.
class MapView : public Core::Runtime::View {
public:
    // What the template wires up.
    struct TemplateFields {
        Maps::Runtime::WallView* wallView = nullptr;
        Units::Runtime::UnitSpawnerView* unitSpawnerView = nullptr;
        Units::Runtime::UnitSpawnerView* enemyUnitSpawnerView = nullptr;
        Gates::Runtime::GridView* gridView = nullptr;
        Maps::Runtime::HighlightedGroundView* highlightedGroundView = nullptr;
        std::vector<Engine::GameObject*> environments;
        Engine::TextRenderer* evalPlayerText = nullptr;
        Engine::TextRenderer* evalEnemyText = nullptr;
    };

    static void InitStatic(const MapViewSettings* settings);

    void SetTemplateFields(TemplateFields fields) { _fields = std::move(fields); }

    Maps::Runtime::WallView* WallView() const { return _fields.wallView; }
    Units::Runtime::UnitSpawnerView* UnitSpawnerView() const { return _fields.unitSpawnerView; }
    Units::Runtime::UnitSpawnerView* EnemyUnitSpawnerView() const { return _fields.enemyUnitSpawnerView; }
    Gates::Runtime::GridView* GridView() const { return _fields.gridView; }
    Maps::Runtime::HighlightedGroundView* HighlightedGroundView() const { return _fields.highlightedGroundView; }
    const std::vector<Engine::GameObject*>& Environments() const { return _fields.environments; }

    MapView* Init() { return this; }
    void Destroy();

    // Shows the wall's score as whole percentages: the player's share and the opponent's.
    void UpdateEval(float eval);
    // Shows the environment of the arena, counting round when there are fewer looks than arenas.
    void UpdateEnvironment(int arenaIndex);

private:
    TemplateFields _fields;
};

}  // namespace Vosk::Maps::Runtime
