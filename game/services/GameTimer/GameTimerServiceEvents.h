#pragma once
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of IGameTimerService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class GameTimerServiceEvents {
public:
    virtual ~GameTimerServiceEvents() = default;

    virtual Engine::Event<>& OnOvertimeStarted() { return _onOvertimeStarted; }
    virtual Engine::Event<>& OnOvertimeEnded() { return _onOvertimeEnded; }
    virtual Engine::Event<float, bool>& OnGameTimeUpdated() { return _onGameTimeUpdated; }

protected:
    Engine::Event<> _onOvertimeStarted;
    Engine::Event<> _onOvertimeEnded;
    Engine::Event<float, bool> _onGameTimeUpdated;
};

}  // namespace Vosk::Services::Runtime
