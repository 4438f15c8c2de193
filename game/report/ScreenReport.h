#pragma once
#include <string>

namespace Vosk::Installers::Runtime {
class AppInstaller;
}

namespace Vosk::Report {

// Which screen is up: the screen flow service's answer, "none" without it.
std::string ScreenSection(const Installers::Runtime::AppInstaller& installer);

}  // namespace Vosk::Report
