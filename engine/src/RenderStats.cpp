#include "vosk/engine/RenderStats.h"

namespace Vosk::Engine {
namespace {
struct Stats {
    long frames = 0;
    int drawCalls = 0;
    int objects = 0;
    long timedFrames = 0;
    double totalMilliseconds = 0.0;
    double lastMilliseconds = 0.0;
};
Stats& S() {
    static Stats stats;
    return stats;
}
}  // namespace

long RenderStats::Frames() { return S().frames; }
int RenderStats::DrawCalls() { return S().drawCalls; }
int RenderStats::Objects() { return S().objects; }
double RenderStats::LastFrameMilliseconds() { return S().lastMilliseconds; }

double RenderStats::AverageFrameMilliseconds() {
    return S().timedFrames > 0 ? S().totalMilliseconds / static_cast<double>(S().timedFrames) : 0.0;
}

void RenderStats::RecordFrame(int drawCalls, int objects) {
    ++S().frames;
    S().drawCalls = drawCalls;
    S().objects = objects;
}

void RenderStats::RecordFrameTime(double milliseconds) {
    ++S().timedFrames;
    S().totalMilliseconds += milliseconds;
    S().lastMilliseconds = milliseconds;
}

void RenderStats::Reset() { S() = Stats{}; }

}  // namespace Vosk::Engine
