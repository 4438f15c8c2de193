/*
 * Keeps the frame clock in one static, which Advance moves on by one frame per call. Scaled time
 * is capped and multiplied by the time scale; unscaled time takes the raw step.
 */
#include "vosk/engine/Time.h"

#include <algorithm>

namespace Vosk::Engine {
namespace {
struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    long frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = -1;
    float maximumDeltaTime = 1.0f / 3.0f;
};
Clock& C() {
    static Clock clock;
    return clock;
}
}  // namespace

float Time::DeltaTime() { return C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(C().time); }
double Time::UnscaledTime() { return C().unscaledTime; }
long Time::FrameCount() { return C().frameCount; }
float Time::TimeScale() { return C().timeScale; }
// Negative scales become 0, which stops scaled time while unscaled time runs on.
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int rate) { C().targetFrameRate = rate; }
float Time::MaximumDeltaTime() { return C().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { C().maximumDeltaTime = seconds; }

void Time::Advance(float unscaledDeltaTime) {
    Clock& c = C();
    c.unscaledDeltaTime = unscaledDeltaTime;
    // The cap comes before the scale: a 0.5 s step under the default cap at scale 2 gives about
    // 0.667 s.
    c.deltaTime = std::min(unscaledDeltaTime, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    c.unscaledTime += unscaledDeltaTime;
    ++c.frameCount;
}

// Restores the settings too: time scale, target frame rate and maximum step.
void Time::Reset() { C() = Clock{}; }

}  // namespace Vosk::Engine
