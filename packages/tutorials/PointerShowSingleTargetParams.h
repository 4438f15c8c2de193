#pragma once
#include "tutorials/PointerShowParams.h"

namespace Vosk::Engine {
class Transform;
}

namespace Vosk::Tutorials::Runtime {

// The hand follows one UI element and blinks on it.
struct PointerShowSingleTargetParams : PointerShowParams {
    Engine::Transform* Target = nullptr;
};

}  // namespace Vosk::Tutorials::Runtime
