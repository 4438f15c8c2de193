#include "report/TutorialReport.h"

#include "installers/AppInstaller.h"
#include "services/Tutorials/TutorialService.h"

namespace Vosk::Report {

nlohmann::ordered_json TutorialSection(const Installers::Runtime::AppInstaller& installer) {
    const Services::Runtime::ITutorialService* service = installer.TutorialService();
    const auto* real = dynamic_cast<const Services::Runtime::TutorialService*>(service);
    return {{"completed", service && service->TutorialCompleted()},
            {"step", real ? real->CurrentStep() : 0},
            {"stepsWithText", real ? real->PassedStepsWithTextCounter() : 0}};
}

}  // namespace Vosk::Report
