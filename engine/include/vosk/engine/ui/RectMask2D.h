#pragma once
#include "vosk/engine/Component.h"

namespace Vosk::Engine::UI {

// Cuts what its descendants draw, and where they can be hit, to its rectangle
// on screen (a scrolling list's viewport).
class RectMask2D : public Component {};

}  // namespace Vosk::Engine::UI
