#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "installers/AppInstaller.h"
#include "services/Unit/IUnitService.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/HeadlessBackend.h"

using Vosk::Core::Runtime::VoskRoutineRunner;

// One process may build one game after another, as these tests do. The timers a
// game leaves running capture its services and views, so they must end with it.
TEST(GameTeardown, AGameThatGoesMidFightLeavesNoTimerRunning) {
    Vosk::Tests::TempDir dir;
    {
        Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.Path(), 5);
        options.fight = true;
        Vosk::Engine::HeadlessBackend backend;
        auto game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        ASSERT_TRUE(game->Start(backend, error)) << error;
        for (int frame = 0; frame < 60; ++frame) game->RunFrame();
        // A cannon's overclock, as a card would start it, still running when the game goes.
        game->Installer().UnitService()->SpeedUpUnitSpawner(30.0f, 2.0f, true);
        game->RunFrame();
        ASSERT_GT(VoskRoutineRunner::RunningCount(), 0);
    }
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
}
