#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Vosk::Engine {

// What the window drew, for the stats overlay and the run report. Headless
// nothing is drawn and every figure stays 0.
class RenderStats {
public:
    static long Frames();
    static int DrawCalls();     // in the last frame
    static int MaxDrawCalls();  // in the busiest frame of the run
    static int Objects();       // scene objects in the last frame
    static double AverageFrameMilliseconds();  // over the whole run
    static double LastFrameMilliseconds();

    // Fed by the backend.
    static void RecordFrame(int drawCalls, int objects);
    static void RecordFrameTime(double milliseconds);
    // The figures above; the counters stay.
    static void Reset();

    // Figures only the game knows (units on the field, ...), read when the
    // overlay is drawn and listed under the window's own, in the order set.
    // Setting a label again replaces its reader.
    static void SetCounter(std::string label, std::function<long()> read);
    static void RemoveCounter(std::string_view label);
    static int CounterCount();
    static const std::string& CounterLabel(int index);
    static long CounterValue(int index);
};

}  // namespace Vosk::Engine
