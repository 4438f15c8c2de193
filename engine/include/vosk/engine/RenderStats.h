#pragma once

namespace Vosk::Engine {

// What the window drew, for the stats overlay and the run report. Headless
// nothing is drawn and every figure stays 0.
class RenderStats {
public:
    static long Frames();
    static int DrawCalls();  // in the last frame
    static int Objects();    // scene objects in the last frame
    static double AverageFrameMilliseconds();  // over the whole run
    static double LastFrameMilliseconds();

    // Fed by the backend.
    static void RecordFrame(int drawCalls, int objects);
    static void RecordFrameTime(double milliseconds);
    static void Reset();
};

}  // namespace Vosk::Engine
