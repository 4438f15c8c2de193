#pragma once
#include <cstdint>

#include "vosk/engine/Object.h"

namespace Vosk::Engine {

class GameObject;
class Transform;
class Collider;

// A part of a scene object. The scene calls the hooks: Awake once when the
// object first becomes active, OnEnable/OnDisable as it turns on and off, Start
// before the first Update, Update and LateUpdate every frame while enabled and
// active, OnDestroy when destroyed.
class Component : public Object {
public:
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    // Like Update, the empty defaults report themselves: a component whose
    // object is shown and hidden all the time (a pooled unit's renderers) is
    // then left out of the walk that tells the hierarchy it turned on or off.
    virtual void OnEnable() { _enableHook = false; }
    virtual void Start() {}
    // A component that keeps these as they are tells the scene so the first
    // time they run, and the scene stops calling them: most components of a
    // crowd (renderers, colliders, bodies) never update.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }
    virtual void OnDisable() { _disableHook = false; }
    virtual void OnDestroy() {}

    // Physics notifications, delivered between frames. The empty defaults
    // report themselves too, so a crowd's contacts are not told to objects
    // where no component hears them (an override that calls them is taken
    // for one that does not hear).
    virtual void OnTriggerEnter(Collider&) { _silentNotices |= 1u; }
    virtual void OnTriggerStay(Collider&) { _silentNotices |= 2u; }
    virtual void OnTriggerExit(Collider&) { _silentNotices |= 4u; }
    virtual void OnCollisionEnter(Collider&) { _silentNotices |= 8u; }

private:
    friend class GameObject;
    friend class Scene;
    friend class ContactTracker;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _destroyed = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _enableHook = true;
    bool _disableHook = true;
    // The physics notices (one bit each) whose empty default ran.
    std::uint8_t _silentNotices = 0;

    // Awake is still to come, or OnEnable or OnDisable may do something.
    bool WantsActivationNotices() const { return !_awoken || _enableHook || _disableHook; }

    // Grows whenever any component is enabled, disabled, woken, started or
    // destroyed: with the hierarchy's generation it tells the scene's walks
    // that a component they passed over may have to run.
    static inline std::uint64_t _stateChanges = 0;
};

}  // namespace Vosk::Engine
