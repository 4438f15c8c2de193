#pragma once
#include <optional>
#include <string>

#include "app/GameOptions.h"

namespace Vosk::Apps {

enum class OptionsOutcome { Run, ExitOk, ExitError };

// Reads the command line into game options; prints help, the version or the
// problem itself and says how to go on.
OptionsOutcome ParseOptions(int argc, char** argv, App::GameOptions& options);

}  // namespace Vosk::Apps
