#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "vosk/engine/Keyframe.h"

namespace Vosk::Engine {

// A designer-tuned value over time: cubic Hermite segments between keys,
// held at the first and last key's value outside them. An empty curve is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are put in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Starts and ends flat, so the value eases in and out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Adds a key in time order and returns its index; a key at a time that
    // already has one is refused with -1.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    std::vector<Keyframe> _keys;
};

// In configuration records a curve is an array of keys, each
// {"time": t, "value": v, "inTangent": a, "outTangent": b}; tangents default to 0.
void to_json(nlohmann::json& json, const Keyframe& key);
void from_json(const nlohmann::json& json, Keyframe& key);
void to_json(nlohmann::json& json, const AnimationCurve& curve);
void from_json(const nlohmann::json& json, AnimationCurve& curve);

}  // namespace Vosk::Engine
