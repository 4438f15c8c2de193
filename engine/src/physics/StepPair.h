#pragma once

namespace Vosk::Engine {

// Two shapes of a step (indices into its shape list) close enough to meet.
struct StepPair {
    int a;
    int b;
};

}  // namespace Vosk::Engine
