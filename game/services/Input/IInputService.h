#pragma once
#include <glm/vec2.hpp>

#include "core/DependencyInjection/IVoskService.h"
#include "vosk/engine/Event.h"

namespace Vosk::Services::Runtime {

// Presses, holds, releases and clicks of the primary pointer, in screen pixels.
class IInputService : public Core::Runtime::IVoskService {
public:
    virtual Engine::Event<glm::vec2>& OnClickDown() = 0;
    virtual Engine::Event<glm::vec2>& OnClickHold() = 0;
    virtual Engine::Event<glm::vec2>& OnClickUp() = 0;
    virtual Engine::Event<glm::vec2>& OnClick() = 0;
    virtual void Run() = 0;
    virtual bool IsPointerOverUIObject(glm::vec2 mousePosition) = 0;
};

}  // namespace Vosk::Services::Runtime
