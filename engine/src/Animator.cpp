/*
 * Runs a small state machine: states that each carry a clip length, bool and trigger parameters,
 * and transitions that join them by index. Setup calls fill these lists, and a transition is
 * accepted only if its states and parameter have been added before it. Gameplay code then changes
 * parameters or jumps straight to a state, and the per-frame update advances the clip time and
 * takes at most one transition. Every change of state passes through Enter, which restarts the
 * time and wakes the transition scan. Names are looked up by hash, and bad ones are reported as
 * warnings.
 */
#include "vosk/engine/Animator.h"

#include <algorithm>
#include <cstdint>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Time.h"

namespace Vosk::Engine {
namespace {

// FindState also returns -1 for an unknown name, so code that resolves a source must test for an
// empty `from` before reading -1 as a failure.
constexpr int ANY_STATE = -1;
// Gives CurrentStateName something that outlives the call to refer to while no state exists.
const std::string NO_STATE;

}  // namespace

// This is 32-bit FNV-1a, so equal names give equal ids in every run. Reading bytes as unsigned
// keeps those of 128 and above from being sign-extended into the hash. An empty name gives the
// start value, which as an int is -2128831035.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::AddState(std::string name, float clipLength, bool looping) {
    // The hash is taken first because the next line moves the name away.
    const int hash = StringToHash(name);
    _states.push_back({std::move(name), hash, clipLength, looping});
    // The first state added becomes the current one, at time 0.
    if (_current < 0) Enter(0, 0.0f);
}

void Animator::AddBool(std::string name, bool value) {
    const int hash = StringToHash(name);
    _parameters.push_back({std::move(name), hash, ParameterType::Bool, value});
}

void Animator::AddTrigger(std::string name) {
    const int hash = StringToHash(name);
    _parameters.push_back({std::move(name), hash, ParameterType::Trigger, false});
}

void Animator::AddAnyStateTransition(std::string_view to, std::string_view trigger) {
    const int parameter = RequireParameter(trigger, ParameterType::Trigger);
    if (parameter >= 0) AddTransitionChecked({}, to, Condition::Trigger, parameter, true);
}

void Animator::AddTransition(std::string_view from, std::string_view to, std::string_view parameter, bool value) {
    const int index = RequireParameter(parameter, ParameterType::Bool);
    if (index >= 0) AddTransitionChecked(from, to, Condition::Bool, index, value);
}

void Animator::AddExitTransition(std::string_view from, std::string_view to) {
    AddTransitionChecked(from, to, Condition::ClipEnded, -1, true);
}

// An empty `from` means any state.
void Animator::AddTransitionChecked(std::string_view from, std::string_view to, Condition condition, int parameter,
                                    bool value) {
    // An empty `from` reaches here from the public methods too, so it makes a bool or exit
    // transition apply in any state.
    const int source = from.empty() ? ANY_STATE : FindState(from);
    const int target = FindState(to);
    if ((!from.empty() && source < 0) || target < 0) {
        Warn("transition " + std::string(from.empty() ? "Any State" : from) + " -> " + std::string(to) +
             " names a state that does not exist; left out");
        return;
    }
    _transitions.push_back({source, target, condition, parameter, value});
    // The new transition may already hold, so a scan that had gone quiet must run again.
    _settled = false;
}

int Animator::RequireParameter(std::string_view name, ParameterType type) {
    // Only the first parameter with this hash is looked at; a later one of the same name but the
    // other type is never found.
    const int index = FindParameter(StringToHash(name));
    if (index >= 0 && _parameters[static_cast<std::size_t>(index)].type == type) return index;
    Warn("transition needs the " + std::string(type == ParameterType::Bool ? "bool" : "trigger") + " parameter '" +
         std::string(name) + "', which does not exist; left out");
    return -1;
}

int Animator::FindState(std::string_view name) const {
    const int hash = StringToHash(name);
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

int Animator::FindParameter(int id) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == id) return static_cast<int>(i);
    }
    return -1;
}

// Each unknown id is warned about once, since callers may ask every frame. The list is shared by
// both types: an id reported as a missing bool stays silent when later asked for as a trigger.
int Animator::ParameterOfType(int id, ParameterType type, std::string_view name) const {
    const int index = FindParameter(id);
    if (index >= 0 && _parameters[static_cast<std::size_t>(index)].type == type) return index;
    if (std::find(_warnedIds.begin(), _warnedIds.end(), id) == _warnedIds.end()) {
        _warnedIds.push_back(id);
        const std::string label = name.empty() ? std::to_string(id) : "'" + std::string(name) + "'";
        Warn("there is no " + std::string(type == ParameterType::Bool ? "bool" : "trigger") + " parameter " + label);
    }
    return -1;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
    const int index = ParameterOfType(id, ParameterType::Bool, name);
    if (index < 0) return;
    _parameters[static_cast<std::size_t>(index)].value = value;
    _settled = false;
}

// A trigger reads as a bool too, as in common engines.
bool Animator::GetBool(int id, std::string_view name) const {
    const int index = FindParameter(id);
    if (index >= 0) return _parameters[static_cast<std::size_t>(index)].value;
    // No parameter has this id at this point, so the result is false; the call is made for its
    // warning.
    return ParameterOfType(id, ParameterType::Bool, name) >= 0;
}

void Animator::SetTrigger(int id, bool value, std::string_view name) {
    const int index = ParameterOfType(id, ParameterType::Trigger, name);
    if (index < 0) return;
    _parameters[static_cast<std::size_t>(index)].value = value;
    _settled = false;
}

// Layers 0 and -1 both mean the single layer here. Playing the current state restarts it at the
// given time, and a time of 1 or more lets its exit transition fire on the next update.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != 0 && layer != -1) {
        Warn("Play: layer " + std::to_string(layer) + " does not exist");
        return;
    }
    const int state = FindState(stateName);
    if (state < 0) {
        Warn("Play: state '" + std::string(stateName) + "' does not exist");
        return;
    }
    Enter(state, normalizedTime);
}

// The reference points into the state list, so adding a state may invalidate it.
const std::string& Animator::CurrentStateName() const {
    return _current < 0 ? NO_STATE : _states[static_cast<std::size_t>(_current)].name;
}

float Animator::ClipLength(int index) const {
    if (index < 0 || index >= ClipCount()) {
        Warn("ClipLength: there is no clip " + std::to_string(index));
        return 0.0f;
    }
    return _states[static_cast<std::size_t>(index)].clipLength;
}

// The clip advances first; then the first transition that holds, any-state
// ones before those of the current state, is taken (one per frame).
//
// A crowd's animators mostly stay in their state frame after frame: once a
// scan found nothing to take and no transition of the state waits for the
// clip's end, the next scans are skipped until a parameter or the state changes.
void Animator::Update() {
    if (_current < 0) return;
    // Time counts in clip lengths: a 0.1 s frame of a 0.5 s clip adds 0.2. It is not wrapped at 1,
    // even for looping clips. A clip without length counts as ended at once.
    _normalizedTime = _currentClipLength > 0.0f ? _normalizedTime + Time::DeltaTime() / _currentClipLength
                                                : std::max(_normalizedTime, 1.0f);
    if (_settled) return;
    bool watchesClip = false;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : _transitions) {
            const bool fromAny = t.from == ANY_STATE;
            // Pass 0 looks only at any-state transitions, pass 1 only at those of the current
            // state; within a pass, the one added first wins.
            if (fromAny != (pass == 0) || (!fromAny && t.from != _current)) continue;
            watchesClip = watchesClip || t.condition == Condition::ClipEnded;
            if (!Holds(t)) continue;
            // A trigger is used up only when its transition is taken; until then it stays set and
            // can fire from a later state.
            if (t.condition == Condition::Trigger) _parameters[static_cast<std::size_t>(t.parameter)].value = false;
            Enter(t.to, 0.0f);
            return;
        }
    }
    _settled = !watchesClip;
}

bool Animator::Holds(const Transition& t) const {
    switch (t.condition) {
        case Condition::Trigger: return _parameters[static_cast<std::size_t>(t.parameter)].value;
        // Comparing with the stored value lets a transition wait for a bool to become false as
        // well as true.
        case Condition::Bool: return _parameters[static_cast<std::size_t>(t.parameter)].value == t.value;
        case Condition::ClipEnded: return _normalizedTime >= 1.0f;
    }
    return false;
}

void Animator::Enter(int state, float normalizedTime) {
    _settled = false;
    _current = state;
    // Hash and length are copied out instead of keeping this reference, which would dangle once
    // the state list grows.
    const State& entered = _states[static_cast<std::size_t>(state)];
    _currentHash = entered.hash;
    _currentClipLength = entered.clipLength;
    _normalizedTime = normalizedTime;
}

void Animator::Warn(const std::string& text) const { Log::Warning("Animator on " + gameObject().Name() + ": " + text); }

}  // namespace Vosk::Engine
