#pragma once
#include <glm/vec2.hpp>

#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// The events of IInputService, kept once for the real service and its null object alike:
// both raise or ignore the same handlers, and neither declares them again.
class InputServiceEvents {
public:
    virtual ~InputServiceEvents() = default;

    virtual Engine::Event<glm::vec2>& OnClickDown() { return _onClickDown; }
    virtual Engine::Event<glm::vec2>& OnClickHold() { return _onClickHold; }
    virtual Engine::Event<glm::vec2>& OnClickUp() { return _onClickUp; }
    virtual Engine::Event<glm::vec2>& OnClick() { return _onClick; }

protected:
    Engine::Event<glm::vec2> _onClickDown;
    Engine::Event<glm::vec2> _onClickHold;
    Engine::Event<glm::vec2> _onClickUp;
    Engine::Event<glm::vec2> _onClick;
};

}  // namespace Vosk::Services::Runtime
