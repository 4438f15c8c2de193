/*
 * Builds the menu, matchmaking, fight and result views once its dependencies are in, then moves
 * between them as their buttons and the game's services call back. A touched card becomes a gate
 * purchase or a magic cast; the outcome comes back as a gate or magic event, which either empties
 * the slot and starts its refill timer or leaves the card in the hand. The slot in play is
 * remembered between the two, so it must be set before the purchase or cast begins. The tutorial
 * steps use the same views but put a given hand in place of the rolled one.
 */
#include "services/UI/HUDUIService.h"

#include <algorithm>

#include "cheat-console/CheatCommandTable.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Arenas/Arena.h"
#include "features/Cards/CardModel.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GateModel.h"
#include "features/Magic/MagicModel.h"
#include "features/Unit/FightEndedParams.h"
#include "features/UI/CantAffordEffectUIView.h"
#include "features/UI/DefeatUIView.h"
#include "features/UI/HUDUIView.h"
#include "features/UI/LeaderboardUIView.h"
#include "features/UI/MainMenuUIView.h"
#include "features/UI/ArenaMenuUIView.h"
#include "features/UI/MatchmakingUIView.h"
#include "features/UI/NewCardUIView.h"
#include "features/UI/PickCardUIView.h"
#include "features/UI/PickCardUIViewSettings.h"
#include "features/UI/PickCardsUIView.h"
#include "features/UI/PickCardsUIViewModel.h"
#include "features/UI/PickGateCardUIView.h"
#include "features/UI/UserProfileMenuUIView.h"
#include "features/UI/VictoryUIView.h"
#include "features/UserService/User.h"
#include "services/Arenas/IArenaService.h"
#include "services/Audio/IAudioService.h"
#include "services/Cards/ICardService.h"
#include "services/Currencies/ICurrencyService.h"
#include "services/GameTimer/IGameTimerService.h"
#include "services/Gates/IGateService.h"
#include "services/Magic/IMagicService.h"
#include "services/UI/HUDUIServiceSettings.h"
#include "services/Unit/IUnitService.h"
#include "services/User/IUserService.h"
#include "vosk/engine/Analytics.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/UIRect.h"

namespace Vosk::Services::Runtime {
namespace {
// Above the fight HUD and the hand, below the result screens.
constexpr int UI_EFFECTS_SORTING_ORDER = 150;

using Users::Runtime::User;
}  // namespace

HUDUIService::HUDUIService() = default;
// The next cards' timers capture this service and the hand's slots; a second card
// used before the first one's next card came has replaced the handle of the first.
HUDUIService::~HUDUIService() { Core::Runtime::VoskRoutineRunner::StopAllOf(this); }

void HUDUIService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    // The fields must be filled before HandleDependenciesInjected runs, because building the views
    // and subscribing dereference them without a null check.
    f.Service("_audioService", _audioService)
        .Service("_arenaService", _arenaService)
        .Service("_currencyService", _currencyService)
        .Service("_cardService", _cardService)
        .Service("_gateService", _gateService)
        .Service("_gameTimerService", _gameTimerService)
        .Service("_magicService", _magicService)
        .Service("_unitService", _unitService)
        .Service("_userService", _userService)
        .Value("_mainCamera", _mainCamera)
        .Value("_settings", _settings);
}

void HUDUIService::HandleDependenciesInjected() {
    // The views come before the subscriptions: the handlers use the view pointers unchecked, so an
    // event raised in between would reach a null view.
    CreateViews();
    Subscribe();
    Engine::GameObject* effects = Engine::Scene::Current().CreateGameObject("UIEffects");
    effects->SetLayer(Engine::UI::UI_LAYER);
    effects->AddComponent<Engine::UI::RectTransform>();
    effects->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(UI_EFFECTS_SORTING_ORDER);
    _uiEffectsParent = &effects->transform();
    // ShowCantAfford is static and passes only a position, so the effect's parent and settings
    // have to be handed over here, before the first card can be refused.
    UI::Runtime::CantAffordEffectUIView::Init(_uiEffectsParent, _settings->CantAffordEffectUIViewSettings());
}

// The user service makes the player after this service is wired, so the menu is given
// the player at loading (HandleGameLoaded).
void HUDUIService::CreateViews() {
    using namespace UI::Runtime;
    _hudUIView = HUDUIView::Create(_settings->HUDUIViewSettings(), [this] { HandleCloseHUD(); });
    _mainMenuUIView = MainMenuUIView::Create(
        _settings->MainMenuUIViewSettings(), [this] { HandleStartMatchmaking(); }, [this] { OpenCards(); },
        [this] { OpenArena(); }, [this] { OpenLeaderboard(); }, _userService->User());
    _pickCardsUIView = PickCardsUIView::Create(_settings->PickCardsUIViewTemplate(),
                                               [this](Cards::Runtime::CardModel* model, PickCardUIView* slot) {
                                                   HandleCardClicked(model, slot);
                                               });
    _matchmakingUIView =
        MatchmakingUIView::Create(_settings->MatchmakingUIViewSettings(), [this] { HandleStartFight(); });
    _victoryUIView = VictoryUIView::Create(_settings->VictoryUIView(), [this] { HandleOpenMainMenu(); });
    _defeatUIView = DefeatUIView::Create(_settings->DefeatUIView(), [this] { HandleOpenMainMenu(); });
    _newCardUIView = NewCardUIView::Create(_settings->NewCardUIView(), [this] { PlayArenaUnlockedAnimation(); });
    PickCardUIView::InitStatic(_settings->PickCardUIViewSettings());
    PickGateCardUIView::InitStatic(_settings->PickGateCardUIViewSettings());
}

// Meant to run once. A second call would add every handler again, and one placed gate would then
// count as two used cards.
void HUDUIService::Subscribe() {
    _arenaService->OnArenaUnlocked() += [this](Arenas::Runtime::Arena* previous, Arenas::Runtime::Arena* next) {
        HandleArenaUnlocked(previous, next);
    };
    _cardService->OnNextCardChanged() += [this](Cards::Runtime::CardModel* model) {
        _pickCardsUIView->UpdateNextCard(model);
    };
    _cardService->OnFlowChanged() += [this](float current, float max) { _pickCardsUIView->UpdateFlow(current, max); };
    _gateService->OnGateSpawned() += [this](Gates::Runtime::Gate* gate) { HandleGateSpawned(gate); };
    // A click only starts a purchase or a cast. Gate and magic failures share one handler because
    // both simply give the card back to the hand.
    _gateService->OnFailedToSpawnPlayerGate() += [this] { HandleMouseCardFailedToBeUsed(); };
    _magicService->OnMagicPerformed() += [this] { HandleMagicPerformed(); };
    _magicService->OnFailedToPerformMagic() += [this] { HandleMouseCardFailedToBeUsed(); };
    _unitService->OnFightEnded() += [this](Units::Runtime::FightEndedParams params) { HandleFightEnded(params); };
    _gameTimerService->OnGameTimeUpdated() += [this](float gameTime, bool isOvertime) {
        _hudUIView->UpdateGameTimer(gameTime, isOvertime);
    };
    _gameTimerService->OnOvertimeStarted() += [this] { _hudUIView->UpdateOvertime(true); };
}

void HUDUIService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("reroll", this, &HUDUIService::RerollCheat);
}

void HUDUIService::HandleGameLoaded() {
    User* user = _userService->User();
    _mainMenuUIView->SetUser(user);
    // With no player yet the profile menu starts on icon 0. Its switches begin at the audio
    // service's current state and write straight back to it, so no second copy of these settings
    // is kept here.
    _mainMenuUIView->UserProfileMenu()->Init(
        user ? user->IconIndex() : 0, [this](int index) { _userService->SetUserIconIndex(index); },
        [this](const std::string& name) { _userService->SetUsername(name); }, _audioService->IsMusicOn(),
        _audioService->AreSoundsOn(), _audioService->AreVibrationsOn(),
        [this](bool value) { _audioService->SetMusicActive(value); },
        [this](bool value) { _audioService->SetSoundsActive(value); },
        [this](bool value) { _audioService->SetVibrationsActive(value); });
    _mainMenuUIView->OpenArenaMenu();
}

void HUDUIService::OpenArena() {
    const Arenas::Runtime::Arena* arena = _arenaService->CurrentArena();
    const User* user = _userService->User();
    if (!arena || !user) return;
    const std::vector<User*> sorted = _userService->SortedUsers();
    const auto found = std::find(sorted.begin(), sorted.end(), user);
    // Turns a zero-based position into a rank: the first user gets 0 + 1 = 1, the fourth 3 + 1 =
    // 4. The search compares pointers, so it finds this very User object and not one with equal
    // contents.
    const int place = static_cast<int>(found - sorted.begin()) + 1;
    _mainMenuUIView->ArenaMenu()->Show(_currencyService->Diamonds(), *arena, *user, place);
}

void HUDUIService::OpenLeaderboard() {
    if (const User* user = _userService->User()) {
        _mainMenuUIView->LeaderboardMenuUIView()->Show(_userService->SortedUsers(), *user);
    }
}

// The cards tab is the menu's own business.
void HUDUIService::OpenCards() {}

void HUDUIService::HandleStartMatchmaking() {
    _hudUIView->Hide();
    _mainMenuUIView->Hide();
    // The opponent is made before it is read below, so the matchmaking screen and the fight HUD
    // opened later show the same one. Without an opponent the player's own profile fills both
    // sides.
    _userService->GenerateNewOpponent();
    const User* opponent = _userService->Opponent();
    _matchmakingUIView->Show(*_userService->User(), opponent ? *opponent : *_userService->User());
}

// Relies on the caller to have generated an opponent: matchmaking, StartFightWithoutMatchmaking
// and TutorialStep0 each do so first. The player must exist, as the pointer is dereferenced
// unchecked.
void HUDUIService::HandleStartFight() {
    const User* player = _userService->User();
    const User* opponent = _userService->Opponent();
    _hudUIView->Show(*player, opponent ? *opponent : *player);
    _mainMenuUIView->Hide();
    // The hand is dealt before the battle starts. The deal reports no failure, so the fight begins
    // even when the deck gave no full hand.
    ShowNewHand();
    _unitService->StartFight();
    Engine::Analytics::LevelStart(LevelName());
}

void HUDUIService::StartFightWithoutMatchmaking() {
    _userService->GenerateNewOpponent();
    HandleStartFight();
}

void HUDUIService::ShowNewHand() {
    std::vector<Cards::Runtime::CardModel*> roll = _pickCardsUIView->CurrentRoll();
    const std::vector<Cards::Runtime::CardModel*> models = _cardService->RollCardModels(roll);
    // A deck that gives no card leaves the hand as it was rather than showing empty slots.
    if (std::find(models.begin(), models.end(), nullptr) != models.end() || models.empty()) {
        // The deal is all or nothing: a roll of three cards with one null among them is dropped
        // whole, and the two good cards are not shown either.
        Engine::Log::Warning("The deck gave no full hand; the hand is not dealt");
        return;
    }
    _pickCardsUIView->Show(UI::Runtime::PickCardsUIViewModel(models));
}

// "Forest - 2 - 5": the arena, its wins so far and the wins it needs.
std::string HUDUIService::LevelName() const {
    const Arenas::Runtime::Arena* arena = _arenaService->CurrentArena();
    if (!arena) return "";
    return arena->Name() + " - " + std::to_string(arena->Wins()) + " - " + std::to_string(arena->NeededWins());
}

// Both guards return before anything changes. While a gate is being placed a second card is
// ignored, so the remembered slot still belongs to the gate under the finger.
void HUDUIService::HandleCardClicked(Cards::Runtime::CardModel* cardModel, UI::Runtime::PickCardUIView* cardUIView) {
    if (_gateService->IsPlacingAGate()) return;
    if (!_cardService->CanAffordCard(cardModel)) {
        ShowCantAfford(cardUIView->transform().Position());
        return;
    }
    // Set before the purchase or cast, since either may report its result during the call; the
    // handler would otherwise act on the previously touched slot, or on none.
    _mousePickCardUIView = cardUIView;
    cardUIView->SetAlpha(true);
    if (auto* gate = dynamic_cast<Gates::Runtime::GateModel*>(cardModel)) _gateService->BuyGate(gate);
    if (auto* magic = dynamic_cast<Magic::Runtime::MagicModel*>(cardModel); magic && magic->MagicEffect()) {
        magic->MagicEffect()->Execute(true);
    }
    // Listeners hear only of cards that passed both guards; a refused touch raises nothing.
    _onCardClicked(cardModel);
}

void HUDUIService::ShowCantAfford(const glm::vec3& position) { UI::Runtime::CantAffordEffectUIView::Create(position); }

// The opponent's gates do not touch the hand.
void HUDUIService::HandleGateSpawned(Gates::Runtime::Gate* gate) {
    if (gate && gate->IsPlayerGate()) HandleMouseCardUsed();
}

void HUDUIService::HandleMagicPerformed() { HandleMouseCardUsed(); }

void HUDUIService::HandleMouseCardUsed() {
    // The timer below needs its own copy of the slot: by the time it fires, the field may point to
    // another card or have been cleared at the fight's end.
    UI::Runtime::PickCardUIView* slot = _mousePickCardUIView;
    if (!slot) return;
    ++_cardsUsed;
    slot->SetAlpha(false);
    slot->Hide();
    _newCardTimer = Core::Runtime::VoskRoutineRunner::Run(
        this, _settings->PickCardUIViewSettings()->NewCardDelay(), nullptr, [this, slot] {
            _newCardTimer = nullptr;
            // The hand is read when the delay ends, not when the card was used, so the roll takes
            // account of cards that arrived meanwhile. If the deck gives none, the slot stays
            // hidden.
            Cards::Runtime::CardModel* model = _cardService->RollCardModel(_pickCardsUIView->CurrentRoll());
            if (model) slot->Show(UI::Runtime::PickCardUIViewModel::Create(model), true);
        });
    // Raised at once, without waiting for the refill, so listeners learn that the card has left
    // the finger while its slot is still empty.
    _onCardReleased();
}

// The card was not spent: its slot loses the fading set on the click, stays visible, and neither
// the count nor a refill timer is touched.
void HUDUIService::HandleMouseCardFailedToBeUsed() {
    if (_mousePickCardUIView) _mousePickCardUIView->SetAlpha(false);
    _onCardReleased();
}

void HUDUIService::HandleGameIsEnding() {
    _hudUIView->Hide();
    _pickCardsUIView->Hide();
}

// A switched-off vibration is honoured: a player who turned it off expects none.
void HUDUIService::HandleFightEnded(const Units::Runtime::FightEndedParams& params) {
    // A card still held when the fight ended must not start the next fight faded.
    if (_mousePickCardUIView) _mousePickCardUIView->SetAlpha(false);
    // With no slot remembered, HandleMouseCardUsed returns early, so a gate or magic event
    // arriving after the end cannot hide a card or start a refill.
    _mousePickCardUIView = nullptr;
    if (_audioService->AreVibrationsOn()) Engine::Device::Vibrate();
    Engine::Analytics::LevelEnd(LevelName(), params.YouWon, 0);
    int trophies = 0;
    if (params.YouWon) {
        trophies = _userService->TrophiesPerVictory();
        _victoryUIView->Show(trophies, VICTORY_DIAMONDS_SHOWN);
    } else {
        trophies = _userService->TrophiesPerDefeat();
        _defeatUIView->Show(trophies);
    }
    // One amount serves both the result screen and the player's total. Its sign is passed on
    // unchanged for a win and a defeat alike.
    _userService->AddTrophies(trophies);
}

// The view is given the arena just left, not the one now opened. Without a previous arena there is
// nothing to show.
void HUDUIService::HandleArenaUnlocked(Arenas::Runtime::Arena* previousArena, Arenas::Runtime::Arena*) {
    if (previousArena) _newCardUIView->Show(*previousArena);
}

void HUDUIService::PlayArenaUnlockedAnimation() { _mainMenuUIView->ArenaMenu()->PlayNewArenaAnimation(); }

// The way back from both result screens. The menu is shown first and its arena page filled after,
// with the place and diamonds as they stand now.
void HUDUIService::HandleOpenMainMenu() {
    _hudUIView->Hide();
    _mainMenuUIView->Show(_userService->User());
    OpenArena();
    _pickCardsUIView->Hide();
    _matchmakingUIView->Hide();
    _victoryUIView->Hide();
    _defeatUIView->Hide();
}

void HUDUIService::HandleCloseHUD() {
    _hudUIView->Hide();
    _mainMenuUIView->Show(_userService->User());
    _pickCardsUIView->Hide();
    _victoryUIView->Hide();
    _defeatUIView->Hide();
    // Comes last so that a result screen opened during the surrender stays up; any earlier and the
    // Hide calls above would close it again.
    _unitService->Surrender();
}

// Stopped under the same owner that started it. Clearing the handle makes a repeated call
// harmless, just as the timer clears it on firing.
void HUDUIService::StopNewCardTimer() {
    if (_newCardTimer) _newCardTimer->Stop(this);
    _newCardTimer = nullptr;
}

void HUDUIService::RerollCheat() { ShowNewHand(); }

// Bypasses the deck: the cards appear exactly as given, without the null check of ShowNewHand, and
// the next card is set directly on the view.
void HUDUIService::ShowHandFromRoll(const std::vector<Cards::Runtime::CardModel*>& roll,
                                    Cards::Runtime::CardModel* nextCard) {
    _pickCardsUIView->Show(UI::Runtime::PickCardsUIViewModel(roll));
    _pickCardsUIView->UpdateNextCard(nextCard);
}

void HUDUIService::ViewTutorialStep(int viewStep) {
    _hudUIView->TutorialStep(viewStep);
    _pickCardsUIView->TutorialStep(viewStep);
}

Engine::Transform* HUDUIService::HandTutorialStep(const std::vector<Cards::Runtime::CardModel*>& roll,
                                                  Cards::Runtime::CardModel* nextCard, int viewStep) {
    // Stopped before dealing, or a refill still waiting from the last step would replace one of
    // the fixed cards with a rolled one.
    StopNewCardTimer();
    ShowHandFromRoll(roll, nextCard);
    ViewTutorialStep(viewStep);
    return _pickCardsUIView->FirstCardTransform();
}

// Begins a real fight without the matchmaking wait, with a rolled hand; the fixed hands start at
// TutorialStep2.
void HUDUIService::TutorialStep0() {
    StopNewCardTimer();
    _userService->GenerateNewOpponent();
    HandleStartFight();
    _matchmakingUIView->Hide();
    ViewTutorialStep(0);
}

Engine::Transform* HUDUIService::TutorialStep2(const std::vector<Cards::Runtime::CardModel*>& roll,
                                               Cards::Runtime::CardModel* nextCard) {
    return HandTutorialStep(roll, nextCard, 2);
}

void HUDUIService::TutorialStep3() {
    StopNewCardTimer();
    // From here the views' numbers run one ahead of the method names: TutorialStep3 shows 4,
    // TutorialStep4 shows 5, and so on to TutorialStep7 with 8. No hand is dealt, so a slot whose
    // refill was just stopped stays empty until the next deal.
    ViewTutorialStep(4);
}

Engine::Transform* HUDUIService::TutorialStep4(const std::vector<Cards::Runtime::CardModel*>& roll,
                                               Cards::Runtime::CardModel* nextCard) {
    return HandTutorialStep(roll, nextCard, 5);
}

Engine::Transform* HUDUIService::TutorialStep5(const std::vector<Cards::Runtime::CardModel*>& roll,
                                               Cards::Runtime::CardModel* nextCard) {
    return HandTutorialStep(roll, nextCard, 6);
}

Engine::Transform* HUDUIService::TutorialStep6(const std::vector<Cards::Runtime::CardModel*>& roll,
                                               Cards::Runtime::CardModel* nextCard) {
    return HandTutorialStep(roll, nextCard, 7);
}

// The refill timer keeps running here.
void HUDUIService::TutorialStep7() { ViewTutorialStep(8); }

// The order decides when several views are active. HandleFightEnded leaves the fight HUD up, so
// after a win both are shown and the answer is "victory", not "fight". A view not yet created
// counts as hidden.
std::string HUDUIService::CurrentScreen() const {
    const auto shown = [](const Core::Runtime::View* view) { return view && view->gameObject().ActiveInHierarchy(); };
    if (shown(_newCardUIView)) return "newCard";
    if (shown(_victoryUIView)) return "victory";
    if (shown(_defeatUIView)) return "defeat";
    if (shown(_matchmakingUIView)) return "matchmaking";
    if (shown(_hudUIView)) return "fight";
    if (shown(_mainMenuUIView)) return "mainMenu";
    return "none";
}

}  // namespace Vosk::Services::Runtime
