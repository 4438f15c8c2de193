#pragma once
#include "services/UI/IHUDUIService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: it keeps whatever handlers are
// added to its events but never raises them, and every query answers a default.
class MockHUDUIService : public IHUDUIService {
public:
    void HandleDependenciesInjected() override;
    void HandleGameLoaded() override;
    void HandleGameIsEnding() override;
    void StopNewCardTimer() override;
    void TutorialStep0() override;
    Engine::Transform* TutorialStep2(const std::vector<Cards::Runtime::CardModel*>& roll,
                                     Cards::Runtime::CardModel* nextCard) override;
    void TutorialStep3() override;
    Engine::Transform* TutorialStep4(const std::vector<Cards::Runtime::CardModel*>& roll,
                                     Cards::Runtime::CardModel* nextCard) override;
    Engine::Transform* TutorialStep5(const std::vector<Cards::Runtime::CardModel*>& roll,
                                     Cards::Runtime::CardModel* nextCard) override;
    Engine::Transform* TutorialStep6(const std::vector<Cards::Runtime::CardModel*>& roll,
                                     Cards::Runtime::CardModel* nextCard) override;
    void TutorialStep7() override;
};

}  // namespace Vosk::Services::Runtime
