/*
 * Accepts the screen-flow calls and does nothing with them, so the game and its tutorial can run
 * with no screens behind them. The tutorial steps that should hand back a card give null instead,
 * and no argument is kept after the call.
 */
#include "services/UI/MockHUDUIService.h"

namespace Vosk::Services::Runtime {

void MockHUDUIService::HandleDependenciesInjected() {}

void MockHUDUIService::HandleGameLoaded() {}

void MockHUDUIService::HandleGameIsEnding() {}

void MockHUDUIService::StopNewCardTimer() {}

void MockHUDUIService::TutorialStep0() {}

Engine::Transform* MockHUDUIService::TutorialStep2(const std::vector<Cards::Runtime::CardModel*>&,
                                                   Cards::Runtime::CardModel*) {
    // No hand is dealt, so there is no card to point at; a caller has to test the result before
    // using it.
    return nullptr;
}

void MockHUDUIService::TutorialStep3() {}

Engine::Transform* MockHUDUIService::TutorialStep4(const std::vector<Cards::Runtime::CardModel*>&,
                                                   Cards::Runtime::CardModel*) {
    return nullptr;
}

Engine::Transform* MockHUDUIService::TutorialStep5(const std::vector<Cards::Runtime::CardModel*>&,
                                                   Cards::Runtime::CardModel*) {
    return nullptr;
}

Engine::Transform* MockHUDUIService::TutorialStep6(const std::vector<Cards::Runtime::CardModel*>&,
                                                   Cards::Runtime::CardModel*) {
    return nullptr;
}

void MockHUDUIService::TutorialStep7() {}

}  // namespace Vosk::Services::Runtime
