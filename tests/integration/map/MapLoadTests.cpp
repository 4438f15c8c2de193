/*
 * Checks how the map is loaded, replaced and unloaded, and what its grid and wall report. Most
 * tests start the game in-process on its menu and reach the map through the map service, while the
 * last one runs the game with a console script and reads its log. Changes to the map are followed
 * by a frame before the scene's objects are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Game.h"
#include "features/Gates/GridCell.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "installers/AppInstaller.h"
#include "services/Map/MapService.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/TextRenderer.h"

using Vosk::Maps::Runtime::MapView;
using Vosk::Maps::Runtime::WallView;
using Vosk::Services::Runtime::MapService;
using Vosk::Tests::TempDir;

namespace {

// The real composition root, headless, with the shipped content.
// The game on its menu, as every start after the guided first fight opens.
struct GameFixture {
    // The save must be on disk before the game starts, or the start would not find the tutorial
    // completed.
    GameFixture() {
        Vosk::Tests::WriteFile(dir.File("saveData/tutorialService.txt"), "{\"TutorialCompleted\": true}");
        Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.Path(), 5);
        game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        started = game->Start(backend, error);
        EXPECT_TRUE(started) << error;
    }

    MapService& Maps() const { return dynamic_cast<MapService&>(*game->Installer().MapService()); }
    // Asks the service on each call, so it follows a reload and is null after an unload. Wall()
    // dereferences it and therefore needs a loaded map.
    MapView* Map() const { return Maps().MapView(); }
    WallView& Wall() const { return *Map()->WallView(); }
    // Counts in the scene instead of asking the service, so an old map that was left behind would
    // show up as a second one.
    std::size_t MapObjects() const {
        return Vosk::Engine::Scene::Current().FindObjectsOfType<MapView>(true).size();
    }

    TempDir dir;
    Vosk::Engine::HeadlessBackend backend;
    std::unique_ptr<Vosk::App::Game> game;
    bool started = false;
};

}  // namespace

TEST(MapLoad, StartUpLoadsTheLaneWithTheFirstEnvironment) {
    GameFixture f;
    ASSERT_TRUE(f.started);
    ASSERT_NE(f.Map(), nullptr);
    EXPECT_EQ(f.MapObjects(), 1u);
    const auto& environments = f.Map()->Environments();
    ASSERT_FALSE(environments.empty());
    EXPECT_TRUE(environments[0]->ActiveSelf()) << "no arena yet: environment 0";
    for (std::size_t i = 1; i < environments.size(); ++i) EXPECT_FALSE(environments[i]->ActiveSelf());
    for (const auto& line : Vosk::Engine::Log::Lines()) EXPECT_NE(line.level, Vosk::Engine::LogLevel::Error) << line.text;
}

TEST(MapLoad, ThePlayerGridHasTheCellsTheTutorialPointsAt) {
    GameFixture f;
    const auto& cells = f.Maps().PlayerGridCells();
    ASSERT_GE(cells.size(), 31u);
    for (const auto* cell : cells) EXPECT_TRUE(cell->IsPlayer()) << cell->Transform()->gameObject().Name();
    // Flattened row by row, cell by cell.
    const auto& rows = f.Map()->GridView()->PlayerRows();
    ASSERT_GE(rows.size(), 4u);
    // Addresses are compared, so the flat list must point at the rows' own cells, not at copies.
    // If row 0 has 8 cells, cells[8] must be the first cell of row 1.
    EXPECT_EQ(cells[rows[0]->GridCells().size()], &rows[1]->GridCells()[0]);
    for (const auto* row : f.Map()->GridView()->EnemyRows()) {
        EXPECT_GE(row->GridCells().size(), 8u);
        for (const auto& cell : row->GridCells()) EXPECT_FALSE(cell.IsPlayer());
    }
}

TEST(MapLoad, GridAreasEndAtTheInnermostRowOfEachSide) {
    GameFixture f;
    // Starts below any real z so the first cell replaces it; the search for the enemy's minimum
    // starts high for the same reason.
    float playerMaxZ = -1e9f;
    for (const auto* cell : f.Maps().PlayerGridCells()) playerMaxZ = std::max(playerMaxZ, cell->Position().z);
    float enemyMinZ = 1e9f;
    for (const auto* row : f.Map()->GridView()->EnemyRows())
        for (const auto& cell : row->GridCells()) enemyMinZ = std::min(enemyMinZ, cell.Position().z);

    // The edge itself belongs to the area and 0.01 past it does not. The player's area reaches
    // down from its highest z; with false as second argument, the enemy's reaches up from its
    // lowest.
    EXPECT_TRUE(f.Maps().IsPositionInGridArea({0, 0, playerMaxZ}));
    EXPECT_FALSE(f.Maps().IsPositionInGridArea({0, 0, playerMaxZ + 0.01f}));
    EXPECT_TRUE(f.Maps().IsPositionInGridArea({5, 3, enemyMinZ}, false));
    EXPECT_FALSE(f.Maps().IsPositionInGridArea({0, 0, enemyMinZ - 0.01f}, false));
    EXPECT_TRUE(f.Maps().IsPositionInGridArea({0, 0, -100.0f})) << "only z counts";
}

TEST(MapLoad, EveryLoadReplacesTheMapAndUnloadLeavesNone) {
    GameFixture f;
    MapView* first = f.Map();
    // Moves the wall off its starting place, so that reading z 0 after the reload proves the state
    // was not carried over.
    first->WallView()->transform().SetPosition({0, 1, 4});
    f.Maps().LoadMap();
    f.game->RunFrame();
    EXPECT_EQ(f.MapObjects(), 1u);
    EXPECT_NE(f.Map(), first);
    EXPECT_FLOAT_EQ(f.Wall().transform().Position().z, 0.0f) << "a fresh map stands in its authored state";
    // The service's flat cell list must be rebuilt along with the map, or it would still point
    // into the old one.
    EXPECT_EQ(f.Maps().PlayerGridCells().front(), &f.Map()->GridView()->PlayerRows()[0]->GridCells()[0]);

    f.Maps().UnloadMap();
    f.game->RunFrame();
    EXPECT_EQ(f.MapObjects(), 0u);
    EXPECT_EQ(f.Map(), nullptr);
    EXPECT_TRUE(f.game->Report()["wall"].is_null());
    // A second unload finds no map and must simply return; the test passes if the call does not
    // crash or throw.
    f.Maps().UnloadMap();
}

TEST(MapLoad, WallMovesBecomePercentagesAndTheReportShowsTheWall) {
    GameFixture f;
    f.Wall().Init([](glm::vec3) {}, [] {}, [] {});
    f.Wall().transform().SetPosition({0, 1, 2.5f});
    // The test raises the event itself with the wall's own score, so the text and the report can
    // be checked without running a frame.
    f.game->Installer().UnitService()->OnWallMoved()(&f.Wall(), f.Wall().GetNormalizedScore());
    const auto report = f.game->Report();
    EXPECT_FLOAT_EQ(report["wall"]["z"].get<float>(), 2.5f);
    const float score = report["wall"]["score"].get<float>();
    EXPECT_GT(score, 0.5f) << "a wall on the opponent's half favours the player";
    const auto* player = f.Map()->transform().Find("EvalPlayerText")->gameObject().GetComponent<Vosk::Engine::TextRenderer>();
    // nearbyint rounds to the nearest whole number, with halves going to the even one by default:
    // 0.625 gives 62.5 and shows as "62".
    EXPECT_EQ(player->text, std::to_string(static_cast<int>(std::nearbyint(score * 100.0f))));
}

TEST(MapLoad, TheMapConsoleCommandAnswersInTheLog) {
    TempDir dir;
    const auto run = Vosk::Tests::RunWallrush(dir, {"--max-time", "1"}, "at 0.5 console map\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    bool logged = false;
    // The whole text must match here, not just a part of it.
    for (const auto& line : run.report["log"]) logged = logged || line["text"] == "mapCheat";
    EXPECT_TRUE(logged);
}
