/*
 * Reports how far the tutorial is and where its pointer hand stands. Completion is read through
 * the service interface, while the step, the text counter and the pointer need the concrete
 * TutorialService; without it they are 0, 0 and a hidden pointer with no targets.
 */
#include "report/TutorialReport.h"

#include "installers/AppInstaller.h"
#include "services/Tutorials/TutorialService.h"
#include "tutorials/PointerUIView.h"
#include "tutorials/TutorialController.h"

namespace Vosk::Report {

namespace {

// Where the hand goes, in screen pixels: what a player following it would touch.
nlohmann::ordered_json Pointer(const Services::Runtime::TutorialService* service) {
    const Tutorials::Runtime::TutorialController* controller = service ? service->Controller() : nullptr;
    const Tutorials::Runtime::PointerUIView* view = controller ? controller->PointerUIViewInstance() : nullptr;
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    // Targets are listed only while the pointer is shown. A view here implies a controller, since
    // it was reached through one, so the controller needs no check of its own.
    if (view && controller->IsPointerShown()) {
        for (const auto& target : view->RectangleTargets()) targets.push_back({target.Position.x, target.Position.y});
    }
    return {{"shown", controller && controller->IsPointerShown()}, {"targets", targets}};
}

}  // namespace

nlohmann::ordered_json TutorialSection(const Installers::Runtime::AppInstaller& installer) {
    const Services::Runtime::ITutorialService* service = installer.TutorialService();
    const auto* real = dynamic_cast<const Services::Runtime::TutorialService*>(service);
    return {{"completed", service && service->TutorialCompleted()},
            {"step", real ? real->CurrentStep() : 0},
            {"stepsWithText", real ? real->PassedStepsWithTextCounter() : 0},
            {"pointer", Pointer(real)}};
}

}  // namespace Vosk::Report
