#pragma once

namespace Vosk::Engine {

// Frame time as the game sees it. The loop sets it once per frame; everything
// else only reads it.
class Time {
public:
    static float DeltaTime();          // scaled, capped frame time
    static float UnscaledDeltaTime();
    static float TimeSinceStart();     // scaled seconds since start
    static double UnscaledTime();      // real (or fixed-step) seconds since start
    static long FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Called by the frame loop at the start of every frame.
    static void Advance(float unscaledDeltaTime);
    static void Reset();
};

}  // namespace Vosk::Engine
