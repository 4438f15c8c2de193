/*
 * Stores one event for each magic outcome and hands it out by reference, so a handler is added to
 * the stored event and not to a copy. Subscribers come in through the public accessors, while a
 * deriving service raises the protected fields directly.
 */
#pragma once
#include <glm/vec3.hpp>

#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of IMagicService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class MagicServiceEvents {
public:
    virtual ~MagicServiceEvents() = default;

    // Passes the blast position and its squared range; the other events here carry no arguments.
    virtual Engine::Event<glm::vec3, float>& OnMeteorExploded() { return _onMeteorExploded; }
    virtual Engine::Event<>& OnPushPowerMagicPerformed() { return _onPushPowerMagicPerformed; }
    virtual Engine::Event<>& OnHealMagicPerformed() { return _onHealMagicPerformed; }
    virtual Engine::Event<>& OnOverclockSpawnerMagicPerformed() { return _onOverclockSpawnerMagicPerformed; }
    virtual Engine::Event<>& OnManaSurgeMagicPerformed() { return _onManaSurgeMagicPerformed; }
    virtual Engine::Event<>& OnCloneUnitMagicPerformed() { return _onCloneUnitMagicPerformed; }
    virtual Engine::Event<>& OnTornadoMagicPerformed() { return _onTornadoMagicPerformed; }
    virtual Engine::Event<>& OnSniperShotMagicPerformed() { return _onSniperShotMagicPerformed; }
    // Raised by MagicService when an effect reports success, separately from the event of the
    // particular magic.
    virtual Engine::Event<>& OnMagicPerformed() { return _onMagicPerformed; }
    // MagicService raises this after handing the flow back.
    virtual Engine::Event<>& OnFailedToPerformMagic() { return _onFailedToPerformMagic; }

protected:
    Engine::Event<glm::vec3, float> _onMeteorExploded;
    Engine::Event<> _onPushPowerMagicPerformed;
    Engine::Event<> _onHealMagicPerformed;
    Engine::Event<> _onOverclockSpawnerMagicPerformed;
    Engine::Event<> _onManaSurgeMagicPerformed;
    Engine::Event<> _onCloneUnitMagicPerformed;
    Engine::Event<> _onTornadoMagicPerformed;
    Engine::Event<> _onSniperShotMagicPerformed;
    Engine::Event<> _onMagicPerformed;
    Engine::Event<> _onFailedToPerformMagic;
};

}  // namespace Vosk::Services::Runtime
