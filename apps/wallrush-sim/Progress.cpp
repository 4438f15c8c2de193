/*
 * Reports a run's progress, choosing once, when constructed, between a redrawn bar and plain
 * lines. Rate and time left are averages since construction, so the object should be made just
 * before the work starts.
 */
#include "Progress.h"

#include <unistd.h>

#include <string>

namespace Vosk::Sim {
namespace {
constexpr int BAR_WIDTH = 30;
}

Progress::Progress(long total, std::FILE* out)
    : _total(total), _out(out), _terminal(::isatty(::fileno(out)) != 0), _start(std::chrono::steady_clock::now()) {}

void Progress::Done(long count) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    const double rate = seconds > 0 ? static_cast<double>(count) / seconds : 0;
    const double left = rate > 0 ? static_cast<double>(_total - count) / rate : 0;
    if (_terminal) {
        // The count must stay within 0 to the total, or a string length below turns negative. 25
        // of 100 fights fill 30 * 25 / 100 = 7 places.
        const int filled = _total > 0 ? static_cast<int>(BAR_WIDTH * count / _total) : BAR_WIDTH;
        const std::string bar = std::string(filled, '#') + std::string(BAR_WIDTH - filled, '.');
        std::fprintf(_out, "\r[%s] %ld/%ld fights  %.1f/s  %d:%02d left ", bar.c_str(), count, _total, rate,
                     static_cast<int>(left) / 60, static_cast<int>(left) % 60);
        std::fflush(_out);
        return;
    }
    const long tenth = _total > 0 ? count * 10 / _total : 10;
    if (tenth == _lastTenth) return;
    _lastTenth = tenth;
    std::fprintf(_out, "%ld/%ld fights, %.1f/s, %.0f s left\n", count, _total, rate, left);
}

void Progress::Finish() {
    if (_terminal) std::fputc('\n', _out);
}

}  // namespace Vosk::Sim
