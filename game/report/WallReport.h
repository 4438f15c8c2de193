#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Report {

// The wall of the loaded map: its z and its normalized score; null while no map exists.
nlohmann::ordered_json WallSection();

}  // namespace Vosk::Report
