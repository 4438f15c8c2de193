#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// The three switches, the music player and, per sound effect, the copies
// played and the events dropped by its limit or while sounds were off.
nlohmann::ordered_json AudioSection(const Installers::Runtime::AppInstaller& installer);

}  // namespace Vosk::Report
