#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// Which screen is up: the screen flow service's answer, "none" without it.
std::string ScreenSection(const Installers::Runtime::AppInstaller& installer);
// The hand: the cards in its slots (null for an empty one), whether each is played against
// the other side, and how many cards were used.
nlohmann::ordered_json HandSection(const Installers::Runtime::AppInstaller& installer);

}  // namespace Vosk::Report
