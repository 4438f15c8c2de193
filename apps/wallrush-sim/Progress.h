#pragma once
#include <chrono>
#include <cstdio>

namespace Vosk::Sim {

// Fights done, rate and time left: a bar redrawn in place on a terminal, a plain
// line at every tenth of the run otherwise (logs, CI).
class Progress {
public:
    Progress(long total, std::FILE* out);
    void Done(long count);
    void Finish();

private:
    long _total;
    std::FILE* _out;
    bool _terminal;
    long _lastTenth = -1;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace Vosk::Sim
