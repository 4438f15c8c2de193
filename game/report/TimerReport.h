#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// The fight clock: whether it runs, the time it has left and whether the current or last
// fight reached its overtime. Null when the slot holds the null object.
nlohmann::ordered_json TimerSection(const Installers::Runtime::AppInstaller& installer);

}  // namespace Vosk::Report
