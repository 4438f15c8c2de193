#pragma once
#include "vosk/engine/ui/Image.h"

namespace Vosk::Core::Runtime {

// The game's own image type; views that declare one use it as a plain image.
class VoskImage : public Engine::UI::Image {};

}  // namespace Vosk::Core::Runtime
