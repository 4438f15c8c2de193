#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "tutorials/PointerShowParams.h"

namespace Vosk::Tutorials::Runtime {

// The hand sweeps from the first position to the second, over and over.
struct PointerShowMultipleTargetsParams : PointerShowParams {
    std::vector<glm::vec3> Targets;
};

}  // namespace Vosk::Tutorials::Runtime
