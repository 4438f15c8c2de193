#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/VirtualDisplay.h"
#include "support/TestSupport.h"

namespace Vosk::Tests {

// A point in window pixels from the top-left, as xdotool takes it.
struct Spot {
    int x = -1;
    int y = -1;
};

// The window opens at 540 x 960; the screen's y runs up, the window's down.
constexpr int WINDOW_HEIGHT = 960;

// A point of a report's screen in the window.
Spot FromScreen(const nlohmann::ordered_json& point);
// Where a finger goes on the button in a headless run's report; x is -1 when no such button
// is on screen.
Spot ButtonSpot(const nlohmann::ordered_json& report, const std::string& name);

// The game in a real window on a virtual display of its own, played with xdotool as a
// person would: its data folder, report and log are in the test's folder, which is also
// where it runs (so F12 screenshots land there).
class WindowGame {
public:
    // Xvfb and xdotool are what the window tests need on the machine.
    static bool CanRun();

    // Starts the game with `arguments` besides its data folder and report, and waits for its
    // window. No time limit: a loaded machine may take long to show it.
    WindowGame(const TempDir& dir, const std::vector<std::string>& arguments);
    // A game still running (a test that stopped early) is killed.
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    bool HasWindow() const { return !_window.empty(); }
    const std::string& Window() const { return _window; }
    // Why a test went wrong: the game's log and xdotool's complaints.
    std::string Diagnostics() const;
    std::string ReportPath() const { return _dir.File("report.json"); }

    // One xdotool command on this display; its output, trimmed.
    std::string Xdotool(const std::string& arguments) const;
    void Tap(Spot spot) const;
    void Key(const std::string& name) const;
    // Press, four moves and release, each in frames of its own.
    void Drag(Spot from, Spot to) const;
    // A few frames even on a loaded machine.
    static void Pause();

    // The game writes each analytics report at once: they tell how far it has got, however
    // long a loaded machine takes to get there.
    bool HasReported(const std::string& text) const;
    bool WaitForReport(const std::string& text, int tenths) const;

    // Ends the game the way a player closes it (SDL turns SIGTERM into a quit); true when it
    // exited cleanly.
    bool Quit();

private:
    void Launch(const std::vector<std::string>& arguments);
    void WaitForWindow();
    std::string MoveTo(Spot spot) const;

    const TempDir& _dir;
    VirtualDisplay _display;
    pid_t _pid = -1;
    std::string _window;
};

}  // namespace Vosk::Tests
