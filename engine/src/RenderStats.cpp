/*
 * Holds frame statistics and a list of named counters in function-local statics. RecordFrame and
 * RecordFrameTime fill the figures independently, while counters are read through their callbacks
 * only when asked for.
 */
#include "vosk/engine/RenderStats.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Vosk::Engine {
namespace {
struct Stats {
    long frames = 0;
    int drawCalls = 0;
    int maxDrawCalls = 0;
    int objects = 0;
    long timedFrames = 0;
    double totalMilliseconds = 0.0;
    double lastMilliseconds = 0.0;
};
Stats& S() {
    static Stats stats;
    return stats;
}

struct Counter {
    std::string label;
    // Called at query time, so whatever it captures must live until the counter is replaced or
    // removed.
    std::function<long()> read;
};
std::vector<Counter>& Counters() {
    static std::vector<Counter> counters;
    return counters;
}
std::vector<Counter>::iterator FindCounter(std::string_view label) {
    auto& counters = Counters();
    return std::find_if(counters.begin(), counters.end(), [label](const Counter& c) { return c.label == label; });
}
}  // namespace

long RenderStats::Frames() { return S().frames; }
int RenderStats::DrawCalls() { return S().drawCalls; }
int RenderStats::MaxDrawCalls() { return S().maxDrawCalls; }
int RenderStats::Objects() { return S().objects; }
double RenderStats::LastFrameMilliseconds() { return S().lastMilliseconds; }

double RenderStats::AverageFrameMilliseconds() {
    // Divides by the timed frames, not by Frames(), as the two are counted apart. Times of 10 and
    // 20 average 15; with none recorded the result is 0.
    return S().timedFrames > 0 ? S().totalMilliseconds / static_cast<double>(S().timedFrames) : 0.0;
}

void RenderStats::RecordFrame(int drawCalls, int objects) {
    ++S().frames;
    S().drawCalls = drawCalls;
    S().maxDrawCalls = std::max(S().maxDrawCalls, drawCalls);
    S().objects = objects;
}

void RenderStats::RecordFrameTime(double milliseconds) {
    ++S().timedFrames;
    S().totalMilliseconds += milliseconds;
    S().lastMilliseconds = milliseconds;
}

// Clears the figures only; registered counters stay.
void RenderStats::Reset() { S() = Stats{}; }

void RenderStats::SetCounter(std::string label, std::function<long()> read) {
    // A known label keeps its place and index and just gets the new callback, so labels stay
    // unique.
    if (auto found = FindCounter(label); found != Counters().end()) {
        found->read = std::move(read);
        return;
    }
    Counters().push_back({std::move(label), std::move(read)});
}

void RenderStats::RemoveCounter(std::string_view label) {
    // Counters behind the removed one move down by one index.
    if (auto found = FindCounter(label); found != Counters().end()) Counters().erase(found);
}

int RenderStats::CounterCount() { return static_cast<int>(Counters().size()); }

const std::string& RenderStats::CounterLabel(int index) { return Counters().at(static_cast<std::size_t>(index)).label; }

long RenderStats::CounterValue(int index) {
    // An index outside the list makes at() throw; a counter with an empty callback reads as 0.
    const Counter& counter = Counters().at(static_cast<std::size_t>(index));
    return counter.read ? counter.read() : 0;
}

}  // namespace Vosk::Engine
