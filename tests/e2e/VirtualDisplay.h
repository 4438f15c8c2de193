#pragma once
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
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

// A virtual X server of its own for the test. The server picks a free display
// itself and names it on a pipe once it takes connections (-displayfd), so
// parallel runs on one machine never share or race for a display, and nobody
// polls for it. It must not reset when its last client leaves, or the game
// would meet a server in the middle of a reset between two xdotool calls.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) return;
        const std::string fd = std::to_string(ready[1]);
        _pid = ::fork();
        if (_pid == 0) {
            ::fcntl(ready[1], F_SETFD, 0);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x1100x24", "-nolisten", "tcp",
                     "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        const std::string number = _pid > 0 ? ReadLine(ready[0]) : "";
        ::close(ready[0]);
        if (number.empty()) {
            Stop();
        } else {
            _display = ":" + number;
        }
    }
    ~VirtualDisplay() { Stop(); }
    const std::string& Name() const { return _display; }

private:
    // The display's number, or nothing when the server gave up (the pipe closes
    // with it) or hung past a guard far above any start.
    static std::string ReadLine(int fd) {
        std::string line;
        char c = 0;
        pollfd wait{fd, POLLIN, 0};
        while (::poll(&wait, 1, 120000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
        return c == '\n' ? line : "";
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
