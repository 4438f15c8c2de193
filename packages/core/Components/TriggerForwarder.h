#pragma once
#include "core/Components/IChildTriggerReceiver.h"
#include "vosk/engine/Component.h"

namespace Vosk::Core::Runtime {

// Sits on a child's trigger collider and passes its trigger events to the nearest
// IChildTriggerReceiver on its own object or a parent, so a view can own a volume that is
// not its own collider (the wall's finish-line sensor, a gate's passage).
class TriggerForwarder : public Engine::Component {
public:
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    IChildTriggerReceiver* Parent() const { return _parent; }

private:
    IChildTriggerReceiver* _parent = nullptr;
};

}  // namespace Vosk::Core::Runtime
