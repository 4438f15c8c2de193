#pragma once
#include <functional>
#include <string>

#include "core/ActionAreas/IActionAreaTriggerer.h"

namespace Vosk::Core::Runtime {

// One listener of an action area: the tag of the visitors it is about and what to do
// when such a visitor enters or leaves. Either callback may be empty.
struct ActionAreaTrigger {
    using Callback = std::function<void(IActionAreaTriggerer*)>;

    std::string Tag;
    Callback Entered;
    Callback Exited;
};

}  // namespace Vosk::Core::Runtime
