/*
 * Calls the do-nothing services with null pointers and ordinary values and checks that they stay
 * silent and answer with neutral results. The two large tests share one order: attach a counting
 * handler to the events, make the calls, check that no handler ran and none was lost, then read
 * the getters. That order matters, because an event raised before its handler is attached would go
 * uncounted. The two smaller tests pin that properties are handed out by reference and that the
 * map service accepts far-off positions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "services/Arenas/MockArenaService.h"
#include "services/Audio/MockAudioService.h"
#include "services/Camera/MockCameraService.h"
#include "services/Cards/MockCardService.h"
#include "services/Currencies/MockCurrencyService.h"
#include "services/EnemyAI/MockEnemyAiService.h"
#include "services/GameTimer/MockGameTimerService.h"
#include "services/Gates/MockGateService.h"
#include "services/Input/MockInputService.h"
#include "services/Magic/MockMagicService.h"
#include "services/Map/MockMapService.h"
#include "services/Tutorials/MockTutorialService.h"
#include "services/UI/MockHUDUIService.h"
#include "services/Unit/MockUnitService.h"
#include "services/User/MockUserService.h"
#include "services/Vfx/MockVfxService.h"

using namespace Vosk::Services::Runtime;
using Vosk::Engine::Event;

namespace {

// Subscribes a counting handler to every event it is shown, the way a real
// subscriber would, so a test can tell whether anything was stored or raised.
class Subscriptions {
public:
    // The argument types are deduced from the event, so one method fits events of different
    // signatures. The handler captures this and the probe captures the event by reference, so this
    // object must not be moved or copied after a Watch, and the event must outlive the last
    // AllHeld call.
    template <class... Args>
    void Watch(Event<Args...>& e) {
        e += [this](Args...) { ++_raised; };
        // The event converts to true while it has a handler. The probe is run later, not here, so
        // a handler dropped by one of the calls in between is noticed too.
        _stillHeld.push_back([&e] { return static_cast<bool>(e); });
    }

    int Raised() const { return _raised; }

    // One lost handler is enough for false. With nothing watched the answer is false as well, so a
    // test that forgot its Watch calls cannot pass by accident.
    bool AllHeld() const {
        for (const auto& held : _stillHeld) {
            if (!held()) return false;
        }
        return !_stillHeld.empty();
    }

private:
    int _raised = 0;
    // Wrapping each probe in std::function hides the event's type, which lets events with
    // different arguments share one list.
    std::vector<std::function<bool()>> _stillHeld;
};

}  // namespace

TEST(NullServices, BattleServicesKeepHandlersAndRaiseNothing) {
    MockUnitService unitMock;
    MockGateService gateMock;
    MockMagicService magicMock;
    MockGameTimerService timerMock;
    MockInputService inputMock;
    MockMapService mapMock;
    MockEnemyAiService enemyMock;
    // The calls go through the interfaces, as they would from code that knows only the interface,
    // so the virtual overrides are what is tested.
    IUnitService& unit = unitMock;
    IGateService& gate = gateMock;
    IMagicService& magic = magicMock;
    IGameTimerService& timer = timerMock;
    IInputService& input = inputMock;
    IMapService& map = mapMock;
    IEnemyAiService& enemy = enemyMock;

    Subscriptions s;
    s.Watch(unit.OnYourUnitSpawned());
    s.Watch(unit.OnEnemyUnitSpawned());
    s.Watch(unit.OnWallMoved());
    s.Watch(unit.OnYourUnitDied());
    s.Watch(unit.OnEnemyUnitDied());
    s.Watch(unit.OnUnitMultiplied());
    s.Watch(unit.OnUnitSpedUp());
    s.Watch(unit.OnUnitHealedUp());
    s.Watch(unit.OnSniperShoot());
    s.Watch(unit.OnBombExplode());
    s.Watch(unit.OnFightEnded());
    s.Watch(unit.OnYourCannonShoot());
    s.Watch(unit.OnEnemyCannonShoot());
    s.Watch(unit.OnUnitSpawnerOverclock());
    s.Watch(gate.OnGateSpawned());
    s.Watch(gate.OnGateUnitHeal());
    s.Watch(gate.OnUnitRankUp());
    s.Watch(gate.OnGateDestroyed());
    s.Watch(gate.OnFailedToSpawnPlayerGate());
    s.Watch(gate.OnUnitEnteredGate());
    s.Watch(gate.OnGateReleased());
    s.Watch(gate.OnGateClicked());
    s.Watch(magic.OnMeteorExploded());
    s.Watch(magic.OnPushPowerMagicPerformed());
    s.Watch(magic.OnHealMagicPerformed());
    s.Watch(magic.OnOverclockSpawnerMagicPerformed());
    s.Watch(magic.OnManaSurgeMagicPerformed());
    s.Watch(magic.OnCloneUnitMagicPerformed());
    s.Watch(magic.OnTornadoMagicPerformed());
    s.Watch(magic.OnSniperShotMagicPerformed());
    s.Watch(magic.OnMagicPerformed());
    s.Watch(magic.OnFailedToPerformMagic());
    s.Watch(timer.OnOvertimeStarted());
    s.Watch(timer.OnOvertimeEnded());
    s.Watch(timer.OnGameTimeUpdated());
    s.Watch(input.OnClickDown());
    s.Watch(input.OnClickHold());
    s.Watch(input.OnClickUp());
    s.Watch(input.OnClick());

    const glm::vec3 somewhere(1.0f, 0.0f, 4.0f);
    // None of these calls may depend on an earlier one having supplied real objects: the set-up
    // methods receive null pointers, and the actions after them still have to return normally.
    unit.HandleDependenciesInjected();
    unit.InitSpawners(nullptr, nullptr, nullptr);
    unit.SpawnUnitCopies(nullptr, nullptr, {somewhere, somewhere});
    unit.StartFight();
    unit.KillAllWithinSqrRange(somewhere, 100.0f, true);
    unit.TemporarilyIncreasePushPowerOfUnits(2.0f, 3.0f, false);
    unit.AddHealthToRandomUnits(5, 10.0f, true);
    unit.SpeedUpUnitSpawner(3.0f, 2.0f, true);
    unit.CloneRandomUnits(3, false);
    unit.MoveUnitsWithinSqrRangeBack(somewhere, 9.0f, 1.0f, 5.0f, true);
    unit.DamageStrongestUnits(2, 50.0f, false);
    unit.HandleTutorialStepFinished(0);
    // Surrender is the call closest to OnFightEnded, which is watched above; an event raised here
    // would make the count 1 and fail the check.
    unit.Surrender();
    gate.HandleDependenciesInjected();
    gate.InitGrid(nullptr, nullptr);
    gate.BuyGate(nullptr);
    gate.MoveFirstTutorialGate();
    gate.MoveSecondTutorialGate();
    gate.LetGoOfMouseGate();
    gate.DestroyAllEnemyGates();
    gate.DestroyAllPlayerGates();
    gate.DestroyAll();
    magic.HandleDependenciesInjected();
    magic.Init(nullptr, nullptr);
    timer.HandleDependenciesInjected();
    timer.StartTimer();
    input.HandleDependenciesInjected();
    input.Run();
    map.HandleDependenciesInjected();
    map.Run();
    map.LoadMap();
    map.UnloadMap();
    enemy.HandleDependenciesInjected();
    enemy.HandleMapLoaded(nullptr);
    enemy.HandleTutorialStarted();
    enemy.HandleTutorialStepCompleted(2);
    enemy.Tick(0.5f, 0.5f);
    // 7 and 3 differ from the 0 that both getters must return below, so a setter that stored its
    // value would be caught.
    enemy.SetFlowValue(7.0f);
    enemy.SetFlowRegenerationSpeedMultiplier(3.0f);

    // Both checks are needed: a count of 0 alone would also come from events that throw their
    // handlers away.
    EXPECT_EQ(s.Raised(), 0);
    EXPECT_TRUE(s.AllHeld());

    EXPECT_TRUE(unit.UnitModels().empty());
    // With no units to search, the answer is the zero vector, not a failure, even though one unit
    // was asked for.
    EXPECT_EQ(unit.FindPointWithNPlayerUnits(1, 100.0f), glm::vec3(0.0f));
    EXPECT_FALSE(gate.IsPlacingAGate());
    EXPECT_FALSE(gate.CanSpawnEnemyGate());
    EXPECT_FALSE(gate.CanSpawnPlayerGate());
    EXPECT_EQ(gate.SpawnEnemyGate(nullptr, {}), nullptr);
    // The list starts with one element so that the check can tell a cleared output list from one
    // left untouched.
    std::vector<Vosk::Services::Runtime::GridWindow> windows(1);
    gate.GetAvailableCellsForGate(2, {}, windows);
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(gate.GetAveragePosition({}), glm::vec3(0.0f));
    // The neutral multiplier is 0, not 1, so whatever is scaled by it comes out as 0; a test that
    // needs time-based gain must override it, as FakeGameTimerService does.
    EXPECT_EQ(timer.PlayerGameTimerMultiplier(), 0.0f);
    EXPECT_EQ(timer.EnemyGameTimerMultiplier(), 0.0f);
    EXPECT_FALSE(input.IsPointerOverUIObject(glm::vec2(10.0f, 20.0f)));
    EXPECT_TRUE(map.PlayerGridCells().empty());
    EXPECT_EQ(enemy.Flow(), 0.0f);
    EXPECT_EQ(enemy.FlowRegenerationSpeedMultiplier(), 0.0f);
}

TEST(NullServices, ProgressionAndScreenServicesKeepHandlersAndRaiseNothing) {
    MockArenaService arenaMock;
    MockAudioService audioMock;
    // The camera service has no event to watch and is called directly on the mock.
    MockCameraService cameraMock;
    MockCardService cardMock;
    MockCurrencyService currencyMock;
    MockHUDUIService hudMock;
    MockTutorialService tutorialMock;
    MockUserService userMock;
    MockVfxService vfxMock;
    IArenaService& arena = arenaMock;
    IAudioService& audio = audioMock;
    ICardService& card = cardMock;
    ICurrencyService& currency = currencyMock;
    IHUDUIService& hud = hudMock;
    ITutorialService& tutorial = tutorialMock;
    IUserService& user = userMock;
    IVfxService& vfx = vfxMock;

    Subscriptions s;
    s.Watch(arena.OnArenaUnlocked());
    s.Watch(card.OnSelectedCardsChanged());
    s.Watch(card.OnCardUnlocked());
    s.Watch(card.OnNextCardChanged());
    s.Watch(card.OnFlowSpent());
    s.Watch(card.OnFlowReallySpent());
    s.Watch(card.OnFlowChanged());
    s.Watch(currency.OnGoldChanged());
    s.Watch(currency.OnGoldEarned());
    s.Watch(currency.OnDiamondsChanged());
    s.Watch(currency.OnDiamondsEarned());
    s.Watch(hud.OnCardClicked());
    s.Watch(hud.OnCardReleased());
    s.Watch(tutorial.OnTutorialStepCreate());
    s.Watch(tutorial.OnTutorialStepFinished());
    s.Watch(tutorial.OnTutorialStepVfx());
    s.Watch(tutorial.OnTutorialVfxDelete());

    arena.HandleDependenciesInjected();
    arena.Run();
    audio.HandleDependenciesInjected();
    audio.PlayMenuMusic();
    audio.SetMusicActive(true);
    audio.SetSoundsActive(true);
    audio.SetVibrationsActive(true);
    cameraMock.HandleDependenciesInjected();
    card.HandleDependenciesInjected();
    card.Init();
    card.Run();
    card.Tick(1.0f, 1.0f);
    card.SetSelectedCards({});
    card.UnlockCard(nullptr);
    // An infinite value and one below zero must both pass without raising a flow event, and Flow()
    // is still 0 afterwards.
    card.SetFlowValue(std::numeric_limits<float>::infinity());
    card.SetFlowValue(-3.0f);
    card.TemporarilyIncreaseFlowPerSecond(2.0f, 5.0f);
    currency.HandleDependenciesInjected();
    currency.Run();
    currency.AddGold(100);
    currency.SpendGold(30);
    currency.AddDiamonds(5);
    currency.AddDiamondsSubtly(5);
    currency.SpendDiamonds(2);
    currency.DeleteGoldProgress();
    currency.AddGoldCheat(1);
    // A service that kept balances would end these cheat calls with 2 gold and 4 diamonds,
    // whatever was added or spent before; the checks below expect 0 for both.
    currency.SetGoldCheat(2);
    currency.AddDiamondsCheat(3);
    currency.SetDiamondsCheat(4);
    hud.HandleDependenciesInjected();
    hud.HandleGameLoaded();
    hud.StopNewCardTimer();
    // Steps 2, 4, 5 and 6 return a value, so they are called among the checks further down.
    hud.TutorialStep0();
    hud.TutorialStep3();
    hud.TutorialStep7();
    hud.HandleGameIsEnding();
    tutorial.HandleDependenciesInjected();
    tutorial.Init(nullptr);
    tutorial.HandleGameLoaded();
    user.HandleDependenciesInjected();
    user.Init();
    user.GenerateNewOpponent();
    // These changes have no user to act on, since User() is null here, and must still return
    // normally.
    user.AddTrophies(30);
    user.SetUserIconIndex(2);
    user.SetUsername("Somebody");
    vfx.HandleDependenciesInjected();
    vfx.Init(nullptr);

    EXPECT_EQ(s.Raised(), 0);
    EXPECT_TRUE(s.AllHeld());

    EXPECT_EQ(arena.CurrentArena(), nullptr);
    EXPECT_FALSE(arena.IsFirstFight());
    EXPECT_FALSE(audio.IsMusicOn());
    EXPECT_FALSE(audio.AreSoundsOn());
    EXPECT_FALSE(audio.AreVibrationsOn());
    EXPECT_TRUE(card.All().empty());
    EXPECT_TRUE(card.SelectedCards().empty());
    EXPECT_EQ(card.Flow(), 0.0f);
    // A hand of four empty slots. The roll must give an empty list, not four null entries, so
    // callers cannot index the result by slot.
    std::vector<Vosk::Cards::Runtime::CardModel*> hand(4, nullptr);
    EXPECT_TRUE(card.RollCardModels(hand).empty());
    EXPECT_EQ(card.RollCardModel(hand), nullptr);
    EXPECT_EQ(card.GetWeightedRandomCardModel({}, hand), nullptr);
    EXPECT_FALSE(card.CanAffordCard(nullptr));
    EXPECT_EQ(currency.Gold(), 0);
    EXPECT_EQ(currency.Diamonds(), 0);
    EXPECT_EQ(currency.DiamondsPerVictory(), 0);
    EXPECT_EQ(hud.TutorialStep2(hand, nullptr), nullptr);
    EXPECT_EQ(hud.TutorialStep4(hand, nullptr), nullptr);
    EXPECT_EQ(hud.TutorialStep5(hand, nullptr), nullptr);
    EXPECT_EQ(hud.TutorialStep6(hand, nullptr), nullptr);
    // Both tutorial queries say no, so code that waits for the tutorial to finish will keep
    // waiting with this service.
    EXPECT_FALSE(tutorial.IsCompleted());
    EXPECT_FALSE(tutorial.TutorialCompleted());
    EXPECT_TRUE(user.SortedUsers().empty());
    EXPECT_TRUE(user.Opponents().empty());
    EXPECT_EQ(user.User(), nullptr);
    EXPECT_EQ(user.Opponent(), nullptr);
    EXPECT_EQ(user.TrophiesPerVictory(), 0);
    EXPECT_EQ(user.TrophiesPerDefeat(), 0);
}

// A handler stored in an event property must be the one later raised by
// whoever holds the property, so the reference handed out has to be stable.
TEST(NullServices, PropertiesHandOutTheSameStoredValueEveryTime) {
    MockCurrencyService currency;
    // The property starts out empty, which is why it is tested before it is called.
    EXPECT_FALSE(currency.GetNumberOfEconomyBuildings());
    // The assignment goes through the returned reference. If the getter returned a copy, the
    // lambda would be lost and the next check would fail.
    currency.GetNumberOfEconomyBuildings() = [] { return 3; };
    ASSERT_TRUE(currency.GetNumberOfEconomyBuildings());
    EXPECT_EQ(currency.GetNumberOfEconomyBuildings()(), 3);

    MockUnitService unit;
    Vosk::Units::Runtime::FightEndedParams heard;
    unit.OnFightEnded() += [&](Vosk::Units::Runtime::FightEndedParams p) { heard = p; };
    // This is a second call to OnFightEnded, so the handler added through the first call is
    // reached only if both return the same event. The two values fill YouWon and WasSurrendered in
    // that order.
    unit.OnFightEnded()({true, false});
    EXPECT_TRUE(heard.YouWon);
    EXPECT_FALSE(heard.WasSurrendered);
}

TEST(NullServices, MapWithoutAMapCountsEveryPositionAsInsideEitherGrid) {
    MockMapService mapMock;
    IMapService& map = mapMock;
    // The z values run from -1000 to 1000, far to both sides of the origin, and the answer stays
    // true with the second argument left out, true or false. A position check therefore does not
    // hold back a caller that runs without a map.
    const glm::vec3 positions[] = {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, -1000.0f),
                                   glm::vec3(3.0f, 0.0f, 1000.0f)};
    for (const auto& position : positions) {
        EXPECT_TRUE(map.IsPositionInGridArea(position));
        EXPECT_TRUE(map.IsPositionInGridArea(position, true));
        EXPECT_TRUE(map.IsPositionInGridArea(position, false));
    }
}
