/*
 * Runs casts through a real magic service, loaded with the shipped card records, and checks their
 * effect on the battle, the two flows and the announcements. A test fetches an effect from a
 * loaded record or calls a handler on the service. The service then reaches the fakes wired into
 * it, which keep battle operations as text lines, while the event hooks append short names to one
 * list. Active effects, tornado views and running routines are reached through static calls, so
 * what they hold is shared between tests. Whatever outlasts the cast itself needs frames, which
 * the fixture steps by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DependencyInjection/InjectedFields.h"
#include "core/DependencyInjection/TickService.h"
#include "features/Magic/Effects/HealMagicEffect.h"
#include "features/Magic/Effects/MagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Magic/MagicModel.h"
#include "features/Magic/Views/MeteorView.h"
#include "features/Magic/Views/TornadoView.h"
#include "installers/LoadedAppConfig.h"
#include "services/Cards/MockCardService.h"
#include "services/EnemyAI/MockEnemyAiService.h"
#include "services/Magic/MagicService.h"
#include "services/Unit/MockUnitService.h"
#include "unit/map/MapFixture.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/Time.h"

using Vosk::Magic::Runtime::MagicEffect;
using Vosk::Magic::Runtime::MagicModel;
using Vosk::Magic::Runtime::TornadoMagicEffect;
using Vosk::Services::Runtime::MagicService;

namespace {

// Every team operation as a line: the name, then its arguments.
class RecordingUnitService : public Vosk::Services::Runtime::MockUnitService {
public:
    // The height is left out: a kill's line carries x, z and the squared range.
    void KillAllWithinSqrRange(glm::vec3 p, float sqrRange, bool isPlayer) override {
        Record("Kill", {p.x, p.z, sqrRange}, isPlayer);
    }
    void TemporarilyIncreasePushPowerOfUnits(float pushPower, float duration, bool isPlayer) override {
        Record("PushPower", {pushPower, duration}, isPlayer);
    }
    void AddHealthToRandomUnits(int n, float health, bool isPlayer) override {
        Record("Heal", {static_cast<float>(n), health}, isPlayer);
    }
    void SpeedUpUnitSpawner(float duration, float multiplier, bool isPlayer) override {
        Record("Overclock", {duration, multiplier}, isPlayer);
    }
    void CloneRandomUnits(int n, bool isPlayer) override { Record("Clone", {static_cast<float>(n)}, isPlayer); }
    void MoveUnitsWithinSqrRangeBack(glm::vec3 p, float sqrRange, float pushSpeed, float damagePerSecond,
                                     bool isPlayer) override {
        // The position changes from frame to frame, so it goes to a list of its own. The text line
        // keeps the three values that can be compared with the effect's settings.
        tornadoPositions.push_back(p);
        Record("Tornado", {sqrRange, pushSpeed, damagePerSecond}, isPlayer);
    }
    void DamageStrongestUnits(int n, float damage, bool isPlayer) override {
        Record("Sniper", {static_cast<float>(n), damage}, isPlayer);
    }

    std::vector<std::string> calls;
    std::vector<glm::vec3> tornadoPositions;

private:
    // std::to_string prints a float with six decimals, so 6.25 becomes 6.250000. Expected lines
    // must be built the same way or spell out those digits.
    void Record(const std::string& name, std::initializer_list<float> values, bool isPlayer) {
        std::string line = name;
        for (float v : values) line += " " + std::to_string(v);
        calls.push_back(line + (isPlayer ? " player" : " opponent"));
    }
};

// A side's flow with its own cap, as both flow owners keep it.
template <class Base>
class CappedFlow : public Base {
public:
    explicit CappedFlow(float max) : _max(max) {}
    float Flow() const override { return _flow; }
    // Only the upper end is held: with a cap of 6, setting 9 stores 6, while a value below zero is
    // kept as it is.
    void SetFlowValue(float value) override { _flow = std::min(value, _max); }

private:
    float _max;
    float _flow = 0.0f;
};

class PlayerCards : public CappedFlow<Vosk::Services::Runtime::MockCardService> {
public:
    PlayerCards() : CappedFlow(8.0f) {}
    // A null model is never affordable, and a flow exactly equal to the price is enough.
    bool CanAffordCard(Vosk::Cards::Runtime::CardModel* model) override {
        return model && Flow() >= static_cast<float>(model->Price());
    }
};

// The real magic service on the test lane with the shipped magic records; the battle and
// both flow owners are fakes that remember what they were asked.
struct MagicServiceFixture : Vosk::Tests::MapFixture {
    MagicServiceFixture() : loaded(Vosk::Installers::Runtime::LoadAppConfig(WALLRUSH_SOURCE_ASSETS)) {
        Vosk::Core::Runtime::InjectedFields fields;
        service.DeclareInjectedFields(fields);
        // Slots are filled by position, so these indices must follow the order in which the
        // service declares its fields. Each fake is cast to its interface first, so that the slot
        // receives the address of that interface part and not of the whole fake.
        fields.Fields()[1].setRaw(static_cast<Vosk::Services::Runtime::ICardService*>(&cards));
        fields.Fields()[2].setRaw(static_cast<Vosk::Services::Runtime::IEnemyAiService*>(&enemy));
        fields.Fields()[3].setRaw(static_cast<Vosk::Services::Runtime::IUnitService*>(&battle));
        fields.Fields()[4].setRaw(&loaded.database->Get<Vosk::Services::Runtime::MagicServiceSettings>(
            "CFG_MagicServiceSettings"));
        // Comes after the slots are filled, so the service finds its fakes and settings in place
        // when it is told.
        service.HandleDependenciesInjected();
        service.Init(wall, map->HighlightedGroundView());
        // The hooks capture this, so the fixture must stay where it was built and cannot be copied
        // or moved.
        service.OnMagicPerformed() += [this] { events.push_back("performed"); };
        service.OnFailedToPerformMagic() += [this] { events.push_back("failed"); };
        service.OnMeteorExploded() += [this](glm::vec3, float) { events.push_back("meteor"); };
        service.OnPushPowerMagicPerformed() += [this] { events.push_back("pushPower"); };
        service.OnHealMagicPerformed() += [this] { events.push_back("heal"); };
        service.OnOverclockSpawnerMagicPerformed() += [this] { events.push_back("overclock"); };
        service.OnManaSurgeMagicPerformed() += [this] { events.push_back("manaSurge"); };
        service.OnCloneUnitMagicPerformed() += [this] { events.push_back("clone"); };
        service.OnSniperShotMagicPerformed() += [this] { events.push_back("sniper"); };
        service.OnTornadoMagicPerformed() += [this] { events.push_back("tornado"); };
    }

    // The reference leads to the effect of the loaded record, so it is valid only while the
    // fixture lives. It is dereferenced unchecked: the card must have an effect.
    MagicEffect& Effect(const std::string& card) const {
        return *loaded.database->Get<MagicModel>(card).MagicEffect();
    }
    void Frame() {
        // Time advances first because the tick list and the routine runner below are both handed
        // the DeltaTime it sets.
        Vosk::Engine::Time::Advance(1.0f / 60.0f);
        scene.Update();
        Vosk::Core::Runtime::TickService::Tick(Vosk::Engine::Time::DeltaTime(), 1.0f / 60.0f);
        Vosk::Core::Runtime::VoskRoutineRunner::Tick(Vosk::Engine::Time::DeltaTime());
    }

    // Members are destroyed in reverse order: the service goes before the fakes it points to, the
    // loaded records go last of these, and whatever the base fixture holds goes after them.
    Vosk::Installers::Runtime::LoadedAppConfig loaded;
    RecordingUnitService battle;
    PlayerCards cards;
    CappedFlow<Vosk::Services::Runtime::MockEnemyAiService> enemy{6.0f};
    MagicService service;
    std::vector<std::string> events;
};

}  // namespace

// The shipped records: each card reaches the battle operation of its kind with its own values,
// for the side that cast it, and announces itself once.
TEST(MagicService, EachOpponentCardReachesItsTeamOperationWithItsValuesAndAnnouncesItself) {
    struct Case {
        const char* card;
        const char* call;
        const char* event;
    };
    const Case cases[] = {
        {"CFG_MGC_00", "Clone", "clone"},         {"CFG_MGC_01", "Heal", "heal"},
        {"CFG_MGC_03", "Overclock", "overclock"}, {"CFG_MGC_04", "PushPower", "pushPower"},
        {"CFG_MGC_05", "Sniper", "sniper"},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each card starts with empty lists, so one call and one event are
        // exact counts.
        MagicServiceFixture f;
        // No frame is run afterwards: these five effects must reach the battle within Execute
        // itself.
        f.Effect(c.card).Execute(false);
        ASSERT_EQ(f.battle.calls.size(), 1u) << c.card;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. The trailing space keeps a longer name from passing.
        EXPECT_EQ(f.battle.calls[0].rfind(std::string(c.call) + " ", 0), 0u) << f.battle.calls[0];
        EXPECT_NE(f.battle.calls[0].find(" opponent"), std::string::npos) << f.battle.calls[0];
        EXPECT_EQ(f.events, std::vector<std::string>{c.event}) << c.card;
        // The flow starts at 0 and has no lower limit, so a charge would have left it negative.
        EXPECT_EQ(f.cards.Flow(), 0.0f) << "the player pays nothing for the opponent's card";
    }
    MagicServiceFixture f;
    // A cast to a reference throws when the record holds another kind of effect, which fails the
    // test at once.
    auto& heal = dynamic_cast<Vosk::Magic::Runtime::HealMagicEffect&>(f.Effect("CFG_MGC_01"));
    heal.Execute(false);
    // The count passes through float here as it does in the fake; otherwise "3" would be compared
    // with "3.000000".
    EXPECT_EQ(f.battle.calls[0], "Heal " + std::to_string(static_cast<float>(heal.NumberOfUnits())) + " " +
                                     std::to_string(heal.Health()) + " opponent");
}

TEST(MagicService, AManaSurgeFillsOnlyTheCastersFlowUpToThatSidesMaximum) {
    MagicServiceFixture f;
    f.cards.SetFlowValue(1.0f);
    f.enemy.SetFlowValue(5.0f);
    // 5 + 4 would make 9, which the opponent's cap of 6 cuts.
    f.service.HandleManaSurgeMagic(4.0f, false);
    EXPECT_EQ(f.enemy.Flow(), 6.0f) << "capped at the opponent's maximum";
    EXPECT_EQ(f.cards.Flow(), 1.0f);
    // 1 + 4 = 5 stays under the player's cap of 8, so the full amount arrives.
    f.service.HandleManaSurgeMagic(4.0f, true);
    EXPECT_EQ(f.cards.Flow(), 5.0f);
    EXPECT_EQ(f.enemy.Flow(), 6.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"manaSurge", "manaSurge"}));
}

TEST(MagicService, OnlyThePlayersMeteorShakesThePhoneThoughEitherIsAnnounced) {
    MagicServiceFixture f;
    // The counter is shared by the whole process, so only its change since this point means
    // anything.
    const int before = Vosk::Engine::Device::VibrationCount();
    f.service.HandleMeteorExploded({1, 0, 5}, 6.25f, false);
    EXPECT_EQ(Vosk::Engine::Device::VibrationCount(), before);
    f.service.HandleMeteorExploded({1, 0, 5}, 6.25f, true);
    EXPECT_EQ(Vosk::Engine::Device::VibrationCount(), before + 1);
    EXPECT_EQ(f.events, (std::vector<std::string>{"meteor", "meteor"}));
    EXPECT_EQ(f.battle.calls, (std::vector<std::string>{"Kill 1.000000 5.000000 6.250000 opponent",
                                                        "Kill 1.000000 5.000000 6.250000 player"}));
}

// The opponent's tornado starts where its effect was told and then wanders; every frame's
// push is at the tornado's position of that frame.
TEST(MagicService, EveryFrameOfATornadoPushesWhereTheTornadoStandsThatFrame) {
    MagicServiceFixture f;
    auto& tornado = dynamic_cast<TornadoMagicEffect&>(f.Effect("CFG_MGC_07"));
    tornado.SetEnemyDropPosition({1, 0, -3});
    tornado.Execute(false);
    // The view list is static, so a size of one also shows that no earlier tornado is still in it.
    ASSERT_EQ(TornadoMagicEffect::ActiveViews().size(), 1u);
    const auto view = TornadoMagicEffect::ActiveViews()[0];
    std::vector<glm::vec3> seen;
    // 120 frames of 1/60 s make two seconds, and the tornado has to last at least that long to
    // push once in each.
    for (int i = 0; i < 120; ++i) {
        f.Frame();
        // Read once the whole frame has run and compared below without tolerance, so the push must
        // use the position the tornado ends that frame with. If the view went early, this list
        // would be shorter and the comparison would fail.
        if (view) seen.push_back(view->transform().Position());
    }
    ASSERT_EQ(f.battle.tornadoPositions.size(), 120u);
    EXPECT_EQ(f.battle.tornadoPositions, seen);
    EXPECT_NE(seen.front(), seen.back()) << "it wanders";
    EXPECT_EQ(f.battle.calls[0], "Tornado " + std::to_string(tornado.SqrRange()) + " " +
                                     std::to_string(tornado.PushSpeed()) + " " +
                                     std::to_string(tornado.DamagePerSecond()) + " opponent");
}

// The tick list, the drags and the timers outlive the records that hold the effects:
// records that go mid-tornado and mid-drag must take themselves off all three, or the
// next frame calls into them.
TEST(MagicService, EffectsThatGoMidCastLeaveNoTickDragOrTimerBehind) {
    // Taken before the fixture exists, so routines already running do not count against it.
    const int runningBefore = Vosk::Core::Runtime::VoskRoutineRunner::RunningCount();
    {
        // The inner block exists for its closing brace: destroying the fixture there, with both
        // casts unfinished, is the step under test.
        MagicServiceFixture f;
        f.cards.SetFlowValue(8.0f);
        dynamic_cast<TornadoMagicEffect&>(f.Effect("CFG_MGC_07")).Execute(false);
        f.Effect("CFG_MGC_06").Execute(true);
        f.Frame();
        ASSERT_FALSE(MagicEffect::ActiveEffects().empty());
        ASSERT_GT(Vosk::Core::Runtime::VoskRoutineRunner::RunningCount(), runningBefore);
    }
    EXPECT_TRUE(MagicEffect::ActiveEffects().empty());
    EXPECT_EQ(Vosk::Core::Runtime::VoskRoutineRunner::RunningCount(), runningBefore);
    // Nothing is expected after these ticks; they pass by returning, since a leftover entry would
    // call into a destroyed effect.
    Vosk::Core::Runtime::TickService::Tick(1.0f / 60.0f, 1.0f / 60.0f);
    Vosk::Core::Runtime::VoskRoutineRunner::Tick(1.0f / 60.0f);
}

TEST(MagicService, APlayerDragPaysAtPickUpAndDestroyAllEndsItWithoutRefund) {
    MagicServiceFixture f;
    f.cards.SetFlowValue(8.0f);
    MagicEffect& meteor = f.Effect("CFG_MGC_06");
    meteor.Execute(true);
    // The price is already gone when Execute returns, with nothing dropped yet.
    EXPECT_EQ(f.cards.Flow(), 8.0f - static_cast<float>(meteor.Price()));
    EXPECT_EQ(MagicEffect::ActiveEffects(), std::vector<MagicEffect*>{&meteor});
    MagicEffect::DestroyAll();
    EXPECT_TRUE(MagicEffect::ActiveEffects().empty());
    EXPECT_EQ(f.cards.Flow(), 8.0f - static_cast<float>(meteor.Price()));
    EXPECT_EQ(f.scene.FindObjectsOfType<Vosk::Magic::Runtime::MeteorView>(true).size(), 0u);
    // One more frame gives anything left over a chance to act. The empty list then rules out a
    // late explosion, and also shows that ending the drag counts neither as performed nor as
    // failed.
    f.Frame();
    EXPECT_TRUE(f.events.empty());
}
