/*
 * Runs the game binary in a window on its own X display and plays it through xdotool for
 * end-to-end tests. The constructor launches the process and waits for its window; Tap, Key and
 * Drag then send input there, while HasReported and WaitForReport search the analytics file in the
 * game's data directory. Without a display nothing is launched, and Diagnostics tells why a start
 * failed.
 */
#include "e2e/WindowGame.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Vosk::Tests {

namespace {

// The game's environment: this process's, with the display and drivers of the window tests.
std::vector<std::string> GameEnvironment(const std::string& display) {
    const std::vector<std::string> overrides = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        // The '=' stays in the name so that a shorter variable such as DISP cannot match
        // "DISPLAY=" by prefix. An entry with no '=' gives an empty name, which matches
        // everything, and is left out.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool overridden = false;
        for (const std::string& o : overrides) overridden |= o.compare(0, name.size(), name) == 0;
        if (!overridden) environment.push_back(variable);
    }
    environment.insert(environment.end(), overrides.begin(), overrides.end());
    return environment;
}

// The pointers borrow the strings' buffers, so the words must outlive them unchanged. The closing
// null marks the end of the list for execve.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

bool WindowGame::CanRun() { return OnPath("Xvfb") && OnPath("xdotool"); }

// Flips y, since the report counts it up from the bottom and xdotool down from the top: y 300 in a
// window 1000 high becomes 700.
Spot FromScreen(const nlohmann::ordered_json& point) {
    return {static_cast<int>(point[0].get<double>()), WINDOW_HEIGHT - static_cast<int>(point[1].get<double>())};
}

Spot ButtonSpot(const nlohmann::ordered_json& report, const std::string& name) {
    for (const nlohmann::ordered_json& button : report["ui"]["buttons"]) {
        if (button["name"] != name) continue;
        const nlohmann::ordered_json& r = button["rect"];
        // Aims at the centre: a rect of 100, 200, 60, 40 gives x 130 and a y of WINDOW_HEIGHT -
        // 220.
        return {static_cast<int>(r[0].get<double>() + r[2].get<double>() * 0.5),
                WINDOW_HEIGHT - static_cast<int>(r[1].get<double>() + r[3].get<double>() * 0.5)};
    }
    return {};
}

WindowGame::WindowGame(const TempDir& dir, const std::vector<std::string>& arguments) : _dir(dir) {
    if (_display.Name().empty()) return;
    Launch(arguments);
    if (_pid > 0) WaitForWindow();
}

WindowGame::~WindowGame() {
    // Quit and WaitForWindow set _pid to -1 after reaping, so a finished child is not signalled or
    // waited for again.
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, nullptr, 0);
}

// Everything the child needs is made before the fork, so the child only redirects and execs.
void WindowGame::Launch(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {WALLRUSH_BINARY, "--data-dir", _dir.File("data"), "--report", ReportPath()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = GameEnvironment(_display.Name());
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> environmentPointers = Pointers(environment);
    // O_CLOEXEC closes this descriptor in the game at exec; the copies dup2 makes do not inherit
    // the flag and stay open as its output.
    const int log = ::open(_dir.File("game.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0) return;
    _pid = ::fork();
    if (_pid == 0) {
        // _exit skips the exit handlers and buffered output that the child copied from the test
        // process.
        if (::chdir(_dir.Path().c_str()) != 0) ::_exit(126);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execve(argv[0].c_str(), argvPointers.data(), environmentPointers.data());
        ::_exit(127);
    }
    ::close(log);
}

// Polled: the window may take a while on a loaded machine; a game that has already ended
// shows none.
void WindowGame::WaitForWindow() {
    // 300 tries with 200 ms between them allow at least a minute.
    for (int i = 0; i < 300 && _window.empty(); ++i) {
        if (::waitpid(_pid, nullptr, WNOHANG) == _pid) {
            _pid = -1;
            return;
        }
        _window = Xdotool("search --onlyvisible --name 'Wall Rush' 2>>" + _dir.File("xdotool.log") + " | head -n1");
        if (_window.empty()) ::usleep(200000);
    }
    if (_window.empty()) return;
    // The window is mapped a little before the game takes pointer events from it: a click
    // sent at once is lost, while a key sent to the window is not.
    ::sleep(1);
    Xdotool("windowactivate --sync " + _window + " 2>/dev/null");
}

std::string WindowGame::Diagnostics() const {
    if (_display.Name().empty()) return "no Xvfb server would start";
    // Each poll for the window appends its errors to xdotool.log, so just the first 300 characters
    // are kept.
    return ReadFile(_dir.File("game.log")) + ReadFile(_dir.File("xdotool.log")).substr(0, 300);
}

std::string WindowGame::Xdotool(const std::string& arguments) const {
    return Shell("DISPLAY=" + _display.Name() + " xdotool " + arguments);
}

// Only builds the arguments, so Tap and Drag can chain the move and the button action in one
// xdotool call.
std::string WindowGame::MoveTo(Spot spot) const {
    return "mousemove --window " + _window + " " + std::to_string(spot.x) + " " + std::to_string(spot.y);
}

void WindowGame::Tap(Spot spot) const { Xdotool(MoveTo(spot) + " click 1"); }

void WindowGame::Key(const std::string& name) const { Xdotool("key --window " + _window + " " + name); }

void WindowGame::Drag(Spot from, Spot to) const {
    Xdotool(MoveTo(from) + " mousedown 1");
    Pause();
    for (int step = 1; step <= 4; ++step) {
        // Multiplying before dividing makes the last step land exactly on the end: 100 to 200 goes
        // through 125, 150, 175 and 200. With six pauses of 0.7 s a drag takes at least 4.2 s.
        Xdotool(MoveTo({from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4}));
        Pause();
    }
    Xdotool("mouseup 1");
    Pause();
}

void WindowGame::Pause() { ::usleep(700000); }

bool WindowGame::HasReported(const std::string& text) const {
    const std::string analytics = _dir.File("data") + "/analytics.jsonl";
    // The file may not exist yet, which counts as not reported.
    return std::filesystem::exists(analytics) && ReadFile(analytics).find(text) != std::string::npos;
}

bool WindowGame::WaitForReport(const std::string& text, int tenths) const {
    for (int i = 0; i < tenths; ++i) {
        if (HasReported(text)) return true;
        ::usleep(100000);
    }
    // One last look catches text written during the final sleep, and gives a single check when
    // tenths is 0.
    return HasReported(text);
}

bool WindowGame::Quit() {
    if (_pid <= 0) return false;
    ::kill(_pid, SIGTERM);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
    // True only for a game that handles SIGTERM and exits with 0; one killed by the signal itself
    // gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Vosk::Tests
