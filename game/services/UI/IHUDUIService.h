#pragma once
#include <vector>

#include "core/DependencyInjection/IVoskService.h"
#include "features/Cards/CardForward.h"
#include "services/UI/HUDUIServiceEvents.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Services::Runtime {

// The screen flow: menus, matchmaking, the fight HUD with its hand and the result screens.
class IHUDUIService : public Core::Runtime::IVoskService, public HUDUIServiceEvents {
public:
    virtual void HandleGameLoaded() = 0;
    virtual void HandleGameIsEnding() = 0;
    virtual void StopNewCardTimer() = 0;
    virtual void TutorialStep0() = 0;
    // The tutorial steps that deal a hand return its first card, which the pointer shows.
    virtual Engine::Transform* TutorialStep2(const std::vector<Cards::Runtime::CardModel*>& roll,
                                             Cards::Runtime::CardModel* nextCard) = 0;
    virtual void TutorialStep3() = 0;
    virtual Engine::Transform* TutorialStep4(const std::vector<Cards::Runtime::CardModel*>& roll,
                                             Cards::Runtime::CardModel* nextCard) = 0;
    virtual Engine::Transform* TutorialStep5(const std::vector<Cards::Runtime::CardModel*>& roll,
                                             Cards::Runtime::CardModel* nextCard) = 0;
    virtual Engine::Transform* TutorialStep6(const std::vector<Cards::Runtime::CardModel*>& roll,
                                             Cards::Runtime::CardModel* nextCard) = 0;
    virtual void TutorialStep7() = 0;
};

}  // namespace Vosk::Services::Runtime
