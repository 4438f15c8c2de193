#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// The effects being dragged (by effect type), the tornadoes running (by side), the casts of
// every magic card so far (by effect type and side) and the refunds of failed drops.
nlohmann::ordered_json MagicSection(const Installers::Runtime::AppInstaller& installer);

}  // namespace Vosk::Report
