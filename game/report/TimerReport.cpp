/*
 * Reports the fight clock from the concrete GameTimerService, and gives JSON null rather than an
 * object of default values when the slot holds anything else.
 */
#include "report/TimerReport.h"

#include "installers/AppInstaller.h"
#include "services/GameTimer/GameTimerService.h"

namespace Vosk::Report {

nlohmann::ordered_json TimerSection(const Installers::Runtime::AppInstaller& installer) {
    const auto* timer = dynamic_cast<const Services::Runtime::GameTimerService*>(installer.GameTimerService());
    if (!timer) return nullptr;
    return {{"running", timer->IsRunning()}, {"gameTime", timer->GameTime()}, {"overtime", timer->IsOvertimeStarted()}};
}

}  // namespace Vosk::Report
