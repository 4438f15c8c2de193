#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "installers/AppInstaller.h"
#include "services/Input/IInputService.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/HeadlessBackend.h"

// The input service asks the real UI: over the open console a press is the
// UI's, beside it the lane's.
TEST(PointerOverUI, TheInputServiceSeesThePanelsOnScreen) {
    Vosk::Tests::TempDir dir;
    Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.Path(), 0);
    options.fight = true;
    Vosk::Engine::HeadlessBackend backend;
    auto game = std::make_unique<Vosk::App::Game>(options);
    std::string error;
    ASSERT_TRUE(game->Start(backend, error)) << error;
    game->RunFrame();
    auto& input = *game->Installer().InputService();
    // The console's panel covers the upper screen; the card hand, the lower one.
    const glm::vec2 onPanel(270.0f, 800.0f);
    const glm::vec2 onLane(270.0f, 320.0f);
    const glm::vec2 onCardArea(270.0f, 60.0f);
    EXPECT_FALSE(input.IsPointerOverUIObject(onPanel));
    EXPECT_FALSE(input.IsPointerOverUIObject(onLane));
    EXPECT_TRUE(input.IsPointerOverUIObject(onCardArea)) << "a gate let go over the hand goes back to it";
    Vosk::CheatConsole::Runtime::CheatConsole::Open();
    game->RunFrame();
    EXPECT_TRUE(input.IsPointerOverUIObject(onPanel));
    EXPECT_FALSE(input.IsPointerOverUIObject(onLane));
}
