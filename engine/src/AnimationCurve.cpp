/*
 * Evaluates a curve through time-sorted keyframes and converts it to and from JSON. The
 * constructor sorts the keys and AddKey() inserts in place, and Evaluate() relies on that order
 * for its binary search before Hermite() blends the two keys around the time.
 */
#include "vosk/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace Vosk::Engine {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Cubic through both keys. Tangents are value per unit of time, so they are scaled by the span
// because s runs 0 to 1. With flat tangents from 0 to 10, s = 0.25 gives 0.15625 * 10 = 1.5625. An
// infinite tangent on either facing side makes a step that holds the first value.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep the order they were given in.
    std::stable_sort(_keys.begin(), _keys.end(), Earlier);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}});
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

// Times before the first key, and a time that is not a number, read the first key.
float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The checks above leave a time strictly inside the range, so a later key exists and has one
    // before it. That later key is strictly after `time`, so the span is never zero, even with
    // duplicate key times.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time, 0, 0, 0}, Earlier);
    return Hermite(*(next - 1), *next, time);
}

// Returns the new key's index, or -1 without a change when a key already has that exact time.
// Adding 0.5 to keys at 0 and 1 returns 1 and moves the last key to index 2.
int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, Earlier);
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

void to_json(nlohmann::json& json, const Keyframe& key) {
    json = {{"time", key.time}, {"value", key.value}, {"inTangent", key.inTangent}, {"outTangent", key.outTangent}};
}

void from_json(const nlohmann::json& json, Keyframe& key) {
    key.time = json.at("time").get<float>();
    key.value = json.at("value").get<float>();
    // Tangents may be left out and then read as flat; a missing time or value throws.
    key.inTangent = json.value("inTangent", 0.0f);
    key.outTangent = json.value("outTangent", 0.0f);
}

void to_json(nlohmann::json& json, const AnimationCurve& curve) { json = curve.Keys(); }

void from_json(const nlohmann::json& json, AnimationCurve& curve) {
    curve = AnimationCurve(json.get<std::vector<Keyframe>>());
}

}  // namespace Vosk::Engine
