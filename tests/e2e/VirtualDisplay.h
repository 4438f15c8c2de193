#pragma once
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TestSupport.h"

namespace Vosk::Tests {

inline bool OnPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string Shell(const std::string& command) {
    std::string out = Vosk::Tests::RunCommand(command);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// A virtual X server of its own for the test. Display numbers are picked away
// from the usual ones and tried until a server starts and takes connections,
// so parallel runs on one machine never share or race for a display. It must
// not reset when its last client leaves, or the game would meet a server in
// the middle of a reset right after the readiness probe disconnects.
class VirtualDisplay {
public:
    VirtualDisplay() {
        for (int attempt = 0; attempt < 8 && _display.empty(); ++attempt) {
            const std::string name = ":" + std::to_string(200 + (::getpid() * 7 + attempt * 97) % 700);
            _pid = ::fork();
            if (_pid == 0) {
                ::execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "800x1100x24", "-nolisten", "tcp", "-noreset",
                         static_cast<char*>(nullptr));
                ::_exit(127);
            }
            if (WaitUntilAccepting(name)) {
                _display = name;
            } else {
                Stop();
            }
        }
    }
    ~VirtualDisplay() { Stop(); }
    const std::string& Name() const { return _display; }

private:
    bool WaitUntilAccepting(const std::string& name) {
        for (int i = 0; i < 150; ++i) {
            if (::waitpid(_pid, nullptr, WNOHANG) == _pid) {
                _pid = -1;
                return false;  // the server gave up, most likely on a taken display
            }
            if (std::system(("DISPLAY=" + name + " xdotool getmouselocation >/dev/null 2>&1").c_str()) == 0) return true;
            ::usleep(100000);
        }
        return false;
    }
    void Stop() {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
        }
        _pid = -1;
    }

    pid_t _pid = -1;
    std::string _display;
};


}  // namespace Vosk::Tests
