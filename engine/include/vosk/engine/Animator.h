#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "vosk/engine/Component.h"

namespace Vosk::Engine {

// A small state machine over named clips. It keeps which state plays and how
// far (normalized time: 0 at the clip's start, 1 at its end, growing past 1
// while a looping clip repeats), driven by bool and trigger parameters; the
// renderer reads it to pick a pose. Disabling the component freezes it where
// it is.
//
// Templates build the controller: states first (the first is where the
// animator starts, and state i plays clip i), then parameters and transitions.
class Animator : public Component {
public:
    void AddState(std::string name, float clipLength, bool looping = true);
    void AddBool(std::string name, bool value = false);
    void AddTrigger(std::string name);
    // From whatever state to `to` when `trigger` is set; taking it uses the trigger up.
    void AddAnyStateTransition(std::string_view to, std::string_view trigger);
    // From `from` to `to` while bool `parameter` has `value`.
    void AddTransition(std::string_view from, std::string_view to, std::string_view parameter, bool value = true);
    // From `from` to `to` once its clip has played to the end.
    void AddExitTransition(std::string_view from, std::string_view to);

    // The id of a parameter or state name, for callers that look it up once.
    static int StringToHash(std::string_view name);

    // A parameter that does not exist, or is of the other kind, is left alone
    // with one warning per animator and parameter.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    // For a trigger: whether it is set and not yet used.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTrigger(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTrigger(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTrigger(id, false, {}); }

    // Jumps to a state at a normalized time. There is one layer, 0 (-1 means it too).
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);

    // Empty while the animator has no states.
    const std::string& CurrentStateName() const;
    // StringToHash of CurrentStateName, kept with the state rather than worked out at every call.
    int CurrentStateHash() const { return _currentHash; }
    float CurrentNormalizedTime() const { return _normalizedTime; }

    int ClipCount() const { return static_cast<int>(_states.size()); }
    // Seconds; 0 (with a warning) for an index without a clip.
    float ClipLength(int index) const;

    void Update() override;

private:
    struct State {
        std::string name;
        int hash;
        float clipLength;
        bool looping;
    };
    enum class ParameterType { Bool, Trigger };
    struct Parameter {
        std::string name;
        int hash;
        ParameterType type;
        bool value;
    };
    enum class Condition { Trigger, Bool, ClipEnded };
    struct Transition {
        int from;  // ANY_STATE for any state
        int to;
        Condition condition;
        int parameter;  // index, unused for ClipEnded
        bool value;
    };

    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetTrigger(int id, bool value, std::string_view name);
    int FindState(std::string_view name) const;
    int FindParameter(int id) const;
    // The parameter of that kind, or -1 after warning (once) that there is none.
    int ParameterOfType(int id, ParameterType type, std::string_view name) const;
    int RequireParameter(std::string_view name, ParameterType type);
    void AddTransitionChecked(std::string_view from, std::string_view to, Condition condition, int parameter,
                              bool value);
    bool Holds(const Transition& transition) const;
    void Enter(int state, float normalizedTime);
    void Warn(const std::string& text) const;

    std::vector<State> _states;
    std::vector<Parameter> _parameters;
    std::vector<Transition> _transitions;
    int _current = -1;
    // Copied from the current state as it is entered: a crowd's animators and
    // poses read them every frame, and the state list is one more place in memory.
    int _currentHash = StringToHash({});
    float _currentClipLength = 0.0f;
    float _normalizedTime = 0.0f;
    // The last scan of the transitions took none, none of them waits for the
    // clip's end, and no parameter or state has changed since.
    bool _settled = false;
    // Parameter ids already warned about, so a per-frame call does not flood the log.
    mutable std::vector<int> _warnedIds;
};

}  // namespace Vosk::Engine
