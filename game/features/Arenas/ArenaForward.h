#pragma once

// Lets the service contracts name arenas without pulling in their definition.
namespace Vosk::Arenas::Runtime {

class Arena;

}  // namespace Vosk::Arenas::Runtime
