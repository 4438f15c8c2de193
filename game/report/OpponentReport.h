#pragma once
#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// The computer opponent: its flow, the card it saves up for and what it has played in this
// run. The null object in the slot reports its flow and nothing played.
nlohmann::ordered_json OpponentSection(const Installers::Runtime::AppInstaller& installer);

}  // namespace Vosk::Report
