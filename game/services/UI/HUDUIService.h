#pragma once
#include <string>
#include <vector>

#include "cheat-console/ICheatCommandSource.h"
#include "services/UI/IHUDUIService.h"

namespace Vosk::Arenas::Runtime {
class Arena;
}
namespace Vosk::Core::Runtime {
class VoskTimer;
}
namespace Vosk::Engine {
class Camera;
}
namespace Vosk::Gates::Runtime {
class Gate;
}
namespace Vosk::Units::Runtime {
struct FightEndedParams;
}
namespace Vosk::UI::Runtime {
class DefeatUIView;
class HUDUIView;
class MainMenuUIView;
class MatchmakingUIView;
class NewCardUIView;
class PickCardUIView;
class PickCardsUIView;
class VictoryUIView;
}  // namespace Vosk::UI::Runtime

namespace Vosk::Services::Runtime {

class HUDUIServiceSettings;
class IArenaService;
class IAudioService;
class ICardService;
class ICurrencyService;
class IGameTimerService;
class IGateService;
class IMagicService;
class IUnitService;
class IUserService;

// The screen flow: it builds every menu and fight view once, decides which screen is
// up, relays the fight's events to the HUD and the hand, and turns a touch on a card
// into a gate purchase or a magic cast.
class HUDUIService : public IHUDUIService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    // The diamond figure the victory screen shows; no diamonds are credited with it.
    static constexpr int VICTORY_DIAMONDS_SHOWN = 69;

    HUDUIService();
    HUDUIService(const HUDUIService&) = delete;
    HUDUIService& operator=(const HUDUIService&) = delete;
    ~HUDUIService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& fields) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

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

    static void ShowCantAfford(const glm::vec3& position);
    void RerollCheat();

    // A fight at once, as the start button would begin one but without the matchmaking
    // wait (for tests and benchmarks).
    void StartFightWithoutMatchmaking();
    // The screen on top: "newCard", "victory", "defeat", "matchmaking", "fight", "mainMenu" or "none".
    std::string CurrentScreen() const;
    // Cards of the hand the player has used this run (gates placed, magic performed).
    int CardsUsed() const { return _cardsUsed; }
    UI::Runtime::MainMenuUIView* MainMenu() const { return _mainMenuUIView; }
    UI::Runtime::PickCardsUIView* PickCards() const { return _pickCardsUIView; }

private:
    void CreateViews();
    void Subscribe();
    void HandleStartMatchmaking();
    void HandleStartFight();
    void ShowNewHand();
    void ShowHandFromRoll(const std::vector<Cards::Runtime::CardModel*>& roll, Cards::Runtime::CardModel* nextCard);
    Engine::Transform* HandTutorialStep(const std::vector<Cards::Runtime::CardModel*>& roll,
                                        Cards::Runtime::CardModel* nextCard, int viewStep);
    void ViewTutorialStep(int viewStep);
    void OpenArena();
    void OpenLeaderboard();
    void OpenCards();
    void HandleCardClicked(Cards::Runtime::CardModel* cardModel, UI::Runtime::PickCardUIView* cardUIView);
    void HandleMouseCardUsed();
    void HandleMouseCardFailedToBeUsed();
    void HandleGateSpawned(Gates::Runtime::Gate* gate);
    void HandleMagicPerformed();
    void HandleFightEnded(const Units::Runtime::FightEndedParams& params);
    void HandleArenaUnlocked(Arenas::Runtime::Arena* previousArena, Arenas::Runtime::Arena* nextArena);
    void PlayArenaUnlockedAnimation();
    void HandleOpenMainMenu();
    void HandleCloseHUD();
    std::string LevelName() const;

    IAudioService* _audioService = nullptr;
    IArenaService* _arenaService = nullptr;
    ICurrencyService* _currencyService = nullptr;
    ICardService* _cardService = nullptr;
    IGateService* _gateService = nullptr;
    IGameTimerService* _gameTimerService = nullptr;
    IMagicService* _magicService = nullptr;
    IUnitService* _unitService = nullptr;
    IUserService* _userService = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    HUDUIServiceSettings* _settings = nullptr;

    UI::Runtime::HUDUIView* _hudUIView = nullptr;
    UI::Runtime::MainMenuUIView* _mainMenuUIView = nullptr;
    UI::Runtime::PickCardsUIView* _pickCardsUIView = nullptr;
    UI::Runtime::MatchmakingUIView* _matchmakingUIView = nullptr;
    UI::Runtime::VictoryUIView* _victoryUIView = nullptr;
    UI::Runtime::DefeatUIView* _defeatUIView = nullptr;
    UI::Runtime::NewCardUIView* _newCardUIView = nullptr;
    UI::Runtime::PickCardUIView* _mousePickCardUIView = nullptr;
    Engine::Transform* _uiEffectsParent = nullptr;
    Core::Runtime::VoskTimer* _newCardTimer = nullptr;
    int _cardsUsed = 0;
};

}  // namespace Vosk::Services::Runtime
