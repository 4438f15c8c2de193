/*
 * Builds a complete map from JSON records so that tests can work on real views without
 * configuration files. The constructor fills the records, hands the settings to the views' static
 * setup, starts the routine runner and only then instantiates the template, since building the map
 * uses what came before. Tests then reach everything through the map and wall pointers.
 */
#pragma once
#include <string>

#include "content/MapTemplate.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/GridCell.h"
#include "features/Gates/GridCellSettings.h"
#include "features/Map/HighlightedGroundView.h"
#include "features/Map/HighlightedGroundViewSettings.h"
#include "features/Map/MapLayout.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "features/Map/WallViewSettings.h"
#include "support/RecordFromJson.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Tests {

// A small lane built by the real map template: finish lines at ±10.5 (0.2 deep), a wall 1
// deep at z 0, two rows of three cells per side and three environments.
inline constexpr const char* TEST_LAYOUT = R"({
  "_laneLength": 28, "_laneWidth": 16,
  "_wallPosition": [0, 1, 0], "_wallSize": [16, 2, 1],
  "_finishLineZ": 10.5, "_finishLineDepth": 0.2,
  "_playerRowsZ": [-9, -7], "_enemyRowsZ": [9, 7], "_cellsX": [-2, 0, 2],
  "_environments": [{"_name": "A"}, {"_name": "B"}, {"_name": "C"}]
})";

// The four colours all differ, so a test notices when the sides are swapped or when the wall takes
// a text colour.
inline constexpr const char* TEST_WALL_SETTINGS = R"({
  "_speedMultiplier": 0.5, "_maxPositionDelta": 0.25, "_pushPowerDeadZone": 0.5,
  "_wallColorWhenPlayerIsPushing": [0, 0, 1, 1], "_wallColorWhenEnemyIsPushing": [1, 0, 0, 1],
  "_textColorWhenPlayerIsPushing": [0, 1, 1, 1], "_textColorWhenEnemyIsPushing": [1, 1, 0, 1]
})";

struct MapFixture {
    // A test may pass its own layout, for instance one without environments; the settings stay the
    // same for every map.
    explicit MapFixture(const char* layoutJson = TEST_LAYOUT) {
        ReadRecord(layout, layoutJson);
        ReadRecord(wallSettings, TEST_WALL_SETTINGS);
        ReadRecord(highlightSettings, R"({"_fadeInAnimationDuration": 0.5, "_fadeOutAnimationDuration": 0.5})");
        ReadRecord(cellSettings, R"({"_size": 0.8, "_yPosition": 0.05, "_playerColor": [0, 0, 1, 0.5],
                                     "_enemyColor": [1, 0, 0, 0.5]})");
        // The static setups receive the addresses of this fixture's records, which is why the
        // records are read first. Each new fixture sets them again.
        Maps::Runtime::WallView::InitStatic(&wallSettings);
        Maps::Runtime::HighlightedGroundView::InitStatic(&highlightSettings);
        Gates::Runtime::GridCell::InitStatic(&cellSettings);
        Core::Runtime::VoskRoutineRunner::Init();
        // The builder captures this fixture and reads its layout when it runs, so the template may
        // be instantiated only while the fixture is alive.
        Engine::Templates::Register("PFB_TestMap", [this](Engine::Scene& s) { return Content::Runtime::BuildMap(s, layout); });
        map = Engine::Templates::Instantiate("PFB_TestMap")->GetComponent<Maps::Runtime::MapView>();
        wall = map->WallView();
    }

    // Members are constructed before the constructor's body runs, so the scene exists by the time
    // Instantiate is called, which is not told which scene to use.
    Engine::Scene scene;
    Maps::Runtime::MapLayout layout;
    Maps::Runtime::WallViewSettings wallSettings;
    Maps::Runtime::HighlightedGroundViewSettings highlightSettings;
    Gates::Runtime::GridCellSettings cellSettings;
    // Both point into the instantiated map; the fixture never deletes them.
    Maps::Runtime::MapView* map = nullptr;
    Maps::Runtime::WallView* wall = nullptr;
};

}  // namespace Vosk::Tests
