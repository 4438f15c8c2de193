#pragma once
#include <glm/vec2.hpp>

#include "core/DependencyInjection/IVoskService.h"
#include "services/Input/InputServiceEvents.h"

namespace Vosk::Services::Runtime {

// Presses, holds, releases and clicks of the primary pointer, in screen pixels.
class IInputService : public Core::Runtime::IVoskService, public InputServiceEvents {
public:
    virtual void Run() = 0;
    virtual bool IsPointerOverUIObject(glm::vec2 mousePosition) = 0;
};

}  // namespace Vosk::Services::Runtime
