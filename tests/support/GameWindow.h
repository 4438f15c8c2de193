#pragma once
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "features/Map/MapView.h"
#include "installers/AppInstaller.h"
#include "render/RenderFixture.h"
#include "services/Map/MapService.h"
#include "services/Unit/UnitService.h"
#include "support/TestSupport.h"
#include "vosk/engine/SdlBackend.h"
#include "vosk/engine/Time.h"

namespace Vosk::Tests {

// How a window test starts the game.
struct GameWindowSetup {
    std::uint64_t seed = 3;
    bool fight = true;  // else it opens on the menu (or the guided fight)
    std::string script{};  // scenario lines; empty: none
    int width = 540;
    int height = 960;
    bool tutorialCompleted = false;  // the guided first fight stored as done
};

// The real game with the shipped content in the offscreen window (EGL, no X server) and
// on the dummy sound card, stepping a fixed 1/60 s a frame so a seeded run plays the same on
// any machine. `Backend` is the SDL backend or a test's own kind of it.
template <class Backend = Engine::SdlBackend>
struct GameWindow {
    static constexpr float STEP = 1.0f / 60.0f;

    explicit GameWindow(const GameWindowSetup& setup = {}) : backend(setup.width, setup.height) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        opened = backend.Open(error);
        EXPECT_TRUE(opened) << error;
        if (!opened) return;
        backend.SetFixedFrameTime(STEP);
        if (setup.tutorialCompleted) WriteCompletedTutorial(dir);
        game = std::make_unique<App::Game>(Options(setup));
        started = game->Start(backend, error);
        EXPECT_TRUE(started) << error;
    }

    bool Ready() const { return opened && started; }

    // Until `seconds` of unscaled time since the start, or the game's end.
    void RunUntil(double seconds, const std::function<void()>& eachFrame = {}) {
        while (Engine::Time::UnscaledTime() + STEP * 0.5 < seconds && game->RunFrame()) {
            if (eachFrame) eachFrame();
        }
    }
    void RunFor(double seconds) { RunUntil(Engine::Time::UnscaledTime() + seconds); }

    // The last frame drawn, also kept as `keepAs` beside the test for a person to look at.
    Frame Picture(const std::string& keepAs) {
        Frame frame;
        EXPECT_TRUE(backend.ReadFrame(frame.rgba, frame.width, frame.height));
        std::string error;
        EXPECT_TRUE(backend.Screenshot(keepAs, error)) << error;
        return frame;
    }

    Services::Runtime::UnitService& Battle() const {
        return dynamic_cast<Services::Runtime::UnitService&>(*game->Installer().UnitService());
    }
    Maps::Runtime::MapView& Map() const {
        return *dynamic_cast<Services::Runtime::MapService&>(*game->Installer().MapService()).MapView();
    }

    TempDir dir;
    Backend backend;
    std::unique_ptr<App::Game> game;
    bool opened = false;
    bool started = false;

private:
    App::GameOptions Options(const GameWindowSetup& setup) {
        App::GameOptions options;
        options.dataDir = dir.File("data");
        options.assetsDir = WALLRUSH_SOURCE_ASSETS;
        options.seed = setup.seed;
        options.seedGiven = true;
        options.fight = setup.fight;
        options.width = setup.width;
        options.height = setup.height;
        if (!setup.script.empty()) {
            WriteFile(dir.File("scenario.txt"), setup.script);
            options.scriptPath = dir.File("scenario.txt");
        }
        return options;
    }
};

}  // namespace Vosk::Tests
