#include "report/ScreenReport.h"

#include "installers/AppInstaller.h"
#include "services/UI/HUDUIService.h"

namespace Vosk::Report {

std::string ScreenSection(const Installers::Runtime::AppInstaller& installer) {
    const auto* hud = dynamic_cast<const Services::Runtime::HUDUIService*>(installer.HUDUIService());
    return hud ? hud->CurrentScreen() : "none";
}

}  // namespace Vosk::Report
