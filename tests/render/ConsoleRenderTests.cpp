#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "RenderFixture.h"
#include "app/Game.h"
#include "support/TestSupport.h"
#include "vosk/engine/FrameLoop.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/SdlBackend.h"

using Vosk::Tests::Frame;
using Vosk::Tests::TempDir;

// The console drawn by the window as a tester sees it: opened by its key, a
// command run, "se" typed, the suggestions listed. The picture is kept as
// ui_console.png beside the test for a person to look at.
TEST(ConsoleRender, TheOpenConsoleShowsHistoryInputAndSuggestions) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir dir;
    Vosk::App::GameOptions options;
    options.dataDir = dir.File("data");
    options.assetsDir = WALLRUSH_SOURCE_ASSETS;
    Vosk::Engine::SdlBackend backend(options.width, options.height);
    std::string error;
    ASSERT_TRUE(backend.Open(error)) << error;
    Vosk::App::Game game(options);
    ASSERT_TRUE(game.Start(backend, error)) << error;
    // One step a frame, whatever the frames cost on a busy machine.
    using Vosk::Engine::Input;
    const std::vector<std::function<void()>> steps = {
        [] { Input::KeyDown("backquote"); }, [] { Input::KeyUp("backquote"); },
        [] { Input::TypeText("help"); },     [] { Input::KeyDown("return"); },
        [] { Input::KeyUp("return"); },      [] { Input::TypeText("se"); }};
    std::size_t next = 0;
    Vosk::Engine::FrameLoop::SetInputHook([&] {
        if (next < steps.size()) steps[next++]();
    });
    for (int frame = 0; frame < 12; ++frame) game.RunFrame();

    Frame frame;
    ASSERT_TRUE(backend.ReadFrame(frame.rgba, frame.width, frame.height));
    ASSERT_TRUE(backend.Screenshot("ui_console.png", error)) << error;
    // Suggestion rows (opaque) in the lower part of the panel, one per
    // command containing "se"; the panel's dark face above them.
    const glm::ivec4 suggestionArea{20, 390, 500, 200};
    EXPECT_GT(frame.CountIn(suggestionArea, {38, 48, 74}, 6), 4 * 400 * 15);
    EXPECT_GT(frame.CountIn({20, 720, 500, 200}, {19, 24, 35}, 8), 20000);
    // Light text in the history and on the rows.
    EXPECT_GT(frame.CountIn({20, 600, 300, 300}, {224, 235, 247}, 40), 300);
    EXPECT_GT(frame.CountIn(suggestionArea, {140, 199, 255}, 40), 300);
}
