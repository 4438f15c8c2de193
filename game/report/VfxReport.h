#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Report {

// Per effect template: instances made, idle in the pool, live now, and spawns so far.
nlohmann::ordered_json VfxSection();

}  // namespace Vosk::Report
