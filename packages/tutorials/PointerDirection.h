#pragma once

namespace Vosk::Tutorials::Runtime {

// Where the hand points from its target; the hand itself sits on the opposite side.
enum class PointerDirection : int { NorthEast = 0, SouthEast = 1, SouthWest = 2, NorthWest = 3 };

}  // namespace Vosk::Tutorials::Runtime
