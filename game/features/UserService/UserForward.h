#pragma once

// Lets the service contracts name users without pulling in their definition.
namespace Vosk::Users::Runtime {

class User;

}  // namespace Vosk::Users::Runtime
