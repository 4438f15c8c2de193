#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// The guided first fight: whether it is stored as completed and the step it stands at.
nlohmann::ordered_json TutorialSection(const Installers::Runtime::AppInstaller& installer);

}  // namespace Vosk::Report
