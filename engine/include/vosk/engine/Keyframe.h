#pragma once

namespace Vosk::Engine {

// One point of an AnimationCurve: the value at a time, and the slopes with
// which the curve arrives at it and leaves it. An infinite slope holds the
// previous value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

}  // namespace Vosk::Engine
