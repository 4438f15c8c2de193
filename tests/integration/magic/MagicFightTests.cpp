/*
 * Runs whole games headless and follows magic cards from the press to their effect, for the player
 * and for the opponent. MagicFight starts the game, counts the events of the magic, card and unit
 * services, and turns world points into queued finger input that takes effect as frames run. The
 * player's way is PickUp, DragTo and ReleaseAt: the price is paid at the pick-up and the release
 * decides between use and refund. The opponent's way is Execute(false), with no drag and no
 * payment. The tests compare the counters, the flow, the living views and the game's report, also
 * across the end of a fight.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Game.h"
#include "features/Cards/Card.h"
#include "features/Magic/Effects/MagicEffect.h"
#include "features/Magic/Effects/MeteorMagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Magic/MagicModel.h"
#include "features/Magic/Views/DropMagicView.h"
#include "features/Magic/Views/MeteorView.h"
#include "features/Magic/Views/TornadoView.h"
#include "features/Map/HighlightedGroundView.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "features/UI/PickCardUIView.h"
#include "features/UI/PickCardsUIView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitView.h"
#include "installers/AppInstaller.h"
#include "services/Cards/CardService.h"
#include "services/Magic/MagicService.h"
#include "services/Map/MapService.h"
#include "services/Unit/UnitService.h"
#include "services/Unit/UnitServiceSettings.h"
#include "support/FingerBackend.h"
#include "support/RecordFromJson.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Device.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/RectTransform.h"

using Vosk::Magic::Runtime::MagicEffect;
using Vosk::Magic::Runtime::MagicModel;
using Vosk::Magic::Runtime::TornadoMagicEffect;
using Vosk::Magic::Runtime::TornadoView;
using Vosk::Services::Runtime::CardService;
using Vosk::Services::Runtime::MagicService;
using Vosk::Services::Runtime::UnitService;
using Vosk::Tests::FingerBackend;
using Vosk::Units::Runtime::Unit;

namespace {

// Input, timers and regeneration are all reckoned in frames of this length, and RunFor depends on
// it to hit an exact number of them.
constexpr float STEP = 1.0f / 60.0f;
// Ids by which Card() finds the records in the loaded content.
constexpr int HEAL = 11;
constexpr int METEOR = 16;
constexpr int TORNADO = 17;

// The real game headless with the shipped content, a fight running from the first frame.
struct MagicFight {
    // A constructor cannot use gtest's ASSERT macros, because they return from the function. A
    // failed start is therefore recorded, the handlers are left off, and each test has to check
    // `started` before touching the game.
    MagicFight() {
        Vosk::Engine::Log::SetEcho(false);
        Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.Path(), 5);
        options.fight = true;
        game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        started = game->Start(backend, error);
        EXPECT_TRUE(started) << error;
        if (!started) return;
        // One frame runs before the handlers are attached, so whatever the start of the fight
        // raises stays out of the counters.
        Frame();
        Magic().OnMagicPerformed() += [this] { ++performed; };
        Magic().OnFailedToPerformMagic() += [this] { ++failed; };
        Magic().OnTornadoMagicPerformed() += [this] { ++tornadoFrames; };
        Magic().OnMeteorExploded() += [this](glm::vec3 at, float) { strikes.push_back(at); };
        Cards().OnFlowReallySpent() += [this] { ++reallySpent; };
        Battle().OnUnitHealedUp() += [this](Unit*) { ++healed; };
    }

    // The casts to references throw when the installer holds another type, so a wrong setup ends
    // the test instead of leading to a null pointer.
    UnitService& Battle() const { return dynamic_cast<UnitService&>(*game->Installer().UnitService()); }
    MagicService& Magic() const { return dynamic_cast<MagicService&>(*game->Installer().MagicService()); }
    CardService& Cards() const { return dynamic_cast<CardService&>(*game->Installer().CardService()); }
    Vosk::Maps::Runtime::MapView& Map() const {
        return *dynamic_cast<Vosk::Services::Runtime::MapService&>(*game->Installer().MapService()).MapView();
    }
    // Searches the card list for a magic card with this id; other kinds of card fail the cast and
    // are passed over. There is nothing to return a reference to when none fits, so it notes the
    // failure and throws to leave the test.
    MagicModel& Card(int id) const {
        for (const auto* card : Cards().All()) {
            auto* model = dynamic_cast<MagicModel*>(card->Target());
            if (model && model->Id() == id) return *model;
        }
        ADD_FAILURE() << "no magic card " << id;
        throw std::runtime_error("no card");
    }

    void Frame() { game->RunFrame(); }
    void RunFor(float seconds) {
        // Half a frame is taken off so that rounding cannot add a frame. For 0.1 seconds the end
        // lies at about 0.092: after five frames 0.083 have passed, the sixth reaches 0.1 and the
        // loop stops. Unscaled time keeps it going even if the game's time scale is changed.
        const double end = Vosk::Engine::Time::UnscaledTime() + seconds - STEP * 0.5;
        while (Vosk::Engine::Time::UnscaledTime() < end) Frame();
    }

    static glm::vec2 ScreenOf(glm::vec3 world) {
        const glm::vec3 seen = Vosk::Engine::Camera::Main()->WorldToScreenPoint(world);
        return {seen.x, seen.y};
    }
    // As the hand will: the finger goes down on the card and the card's effect is executed.
    void PickUp(int id, glm::vec3 at) {
        // Queued input runs later, inside the frame, so the point is captured by value. It is
        // turned into screen coordinates only then, with the camera as it stands at that moment.
        backend.Queue([at] { Vosk::Engine::Input::Press(ScreenOf(at)); });
        Frame();
        // Runs after the frame that delivered the press, so the effect begins with the finger
        // already down.
        Card(id).MagicEffect()->Execute(true);
    }
    // The finger goes down on a hand slot's card, as a player's would.
    void PressOnCard(const Vosk::UI::Runtime::PickCardUIView& slot) {
        // The layout has to be brought up to date first, or the rectangle read below could still
        // be an old one and the press would miss the card.
        Vosk::Engine::UI::Canvas::ForceUpdateCanvases();
        const glm::vec2 centre = Vosk::Engine::UI::RectTransform::Of(slot.gameObject())->ScreenRect().Center();
        backend.Queue([centre] { Vosk::Engine::Input::Press(centre); });
        Frame();
    }
    void DragTo(glm::vec3 at) {
        backend.Queue([at] { Vosk::Engine::Input::Move(ScreenOf(at)); });
        Frame();
    }
    void ReleaseAt(glm::vec3 at) {
        // Moves first and lets go in a second frame, so each release costs two frames. Checks on
        // the flow have to allow for the regeneration in both.
        DragTo(at);
        backend.Queue([at] { Vosk::Engine::Input::Release(ScreenOf(at)); });
        Frame();
    }

    // Units that stand where the test puts them: they neither walk nor get shot at.
    Unit* StandingEnemy(glm::vec3 at) {
        // The tier passed in decides the side: the same SpawnUnit makes an opponent's unit from
        // EnemyTiers and a player's from Tiers.
        Unit* unit = Battle().SpawnUnit(Battle().Settings()->UnitSettings()->EnemyTiers()[0], at);
        unit->MovementSpeed = 0.0f;
        return unit;
    }
    Unit* StandingPlayer(glm::vec3 at) {
        Unit* unit = Battle().SpawnUnit(Battle().Settings()->UnitSettings()->Tiers()[0], at);
        unit->MovementSpeed = 0.0f;
        return unit;
    }
    // Marks the border between the halves: the player's side has smaller z, the opponent's larger.
    float WallZ() const { return Map().WallView()->transform().Position().z; }
    template <class T>
    std::size_t Alive() const {
        return Vosk::Engine::Scene::Current().FindObjectsOfType<T>(true).size();
    }

    // Members are destroyed in reverse order, so the game goes before the backend it was started
    // with and before the directory it was given. Moving `game` above them would break that.
    Vosk::Tests::TempDir dir;
    FingerBackend backend;
    std::unique_ptr<Vosk::App::Game> game;
    bool started = false;
    int performed = 0;
    int failed = 0;
    int tornadoFrames = 0;
    int reallySpent = 0;
    int healed = 0;
    std::vector<glm::vec3> strikes;
};

// A record of the shipped tornado's strength with the life the test needs.
std::unique_ptr<TornadoMagicEffect> Tornado(float duration) {
    // The duration is inserted as plain text, for example 3.000000, which is a valid JSON number.
    // The caller owns the effect, which belongs to no card.
    auto effect = std::make_unique<TornadoMagicEffect>();
    Vosk::Tests::ReadRecord(*effect, R"({"_price": 6, "_sqrRange": 4, "_pushSpeed": 2, "_damagePerSecond": 2,
                                         "_duration": )" + std::to_string(duration) + "}");
    return effect;
}

}  // namespace

TEST(MagicFight, AHealDroppedOnTheOwnHalfHealsAtTheReleaseAndTheFlowStaysSpent) {
    MagicFight f;
    ASSERT_TRUE(f.started);
    for (float x : {-2.0f, 0.0f, 2.0f}) f.StandingPlayer({x, 0.0f, -9.0f});
    const int price = f.Card(HEAL).Price();
    f.Cards().SetFlow(8.0f);
    f.PickUp(HEAL, {0.0f, 0.0f, -6.0f});
    const float afterPickUp = f.Cards().Flow();
    // The tolerance covers the little flow that regenerates in the frame of the pick-up.
    EXPECT_NEAR(afterPickUp, 8.0f - static_cast<float>(price), 0.05f) << "paid when the card is picked up";
    f.DragTo({1.0f, 0.0f, -5.0f});
    EXPECT_EQ(f.healed, 0) << "nothing happens before the release";

    f.ReleaseAt({1.0f, 0.0f, -4.0f});
    // Counted after the release and not assumed to be three, because the running fight can have
    // units of its own.
    const std::size_t units = f.Battle().PlayerUnits().size();
    EXPECT_EQ(f.healed, static_cast<int>(std::min<std::size_t>(units, 10))) << "every player unit, up to ten";
    EXPECT_EQ(f.performed, 1);
    EXPECT_EQ(f.failed, 0);
    EXPECT_EQ(f.reallySpent, 1);
    // A bound instead of an exact value, since flow regenerates during the drag.
    EXPECT_LT(f.Cards().Flow(), afterPickUp + 0.5f) << "no refund";
    EXPECT_TRUE(MagicEffect::ActiveEffects().empty());
    EXPECT_EQ(f.Alive<Vosk::Magic::Runtime::DropMagicView>(), 0u);
    EXPECT_FALSE(f.Map().HighlightedGroundView()->IsShown());
    EXPECT_EQ(f.game->Report()["magic"]["casts"]["HealMagicEffect"]["player"], 1);
}

TEST(MagicFight, AHealDroppedBeyondTheWallRefundsExactlyItsPriceAndHealsNobody) {
    MagicFight f;
    ASSERT_TRUE(f.started);
    f.StandingPlayer({0.0f, 0.0f, -9.0f});
    const int price = f.Card(HEAL).Price();
    f.Cards().SetFlow(4.0f);
    f.PickUp(HEAL, {0.0f, 0.0f, -6.0f});
    // Four beyond the wall is the wrong half for a heal, so the release there has to be turned
    // down.
    f.DragTo({0.0f, 0.0f, f.WallZ() + 4.0f});
    // Read after the drag and right before the release, so that only the two frames of ReleaseAt
    // lie between the two readings.
    const float beforeRelease = f.Cards().Flow();
    f.ReleaseAt({0.0f, 0.0f, f.WallZ() + 4.0f});
    // Two frames of regeneration pass between the reading and the refund.
    EXPECT_NEAR(f.Cards().Flow() - beforeRelease, static_cast<float>(price) + 2.0f * 0.5f * STEP, 1e-3f);
    EXPECT_EQ(f.healed, 0);
    EXPECT_EQ(f.failed, 1);
    EXPECT_EQ(f.performed, 0);
    EXPECT_EQ(f.reallySpent, 0) << "a refunded card was not really spent";
    const auto report = f.game->Report()["magic"];
    // The report has to agree with the events: one refund of the full price, and no cast counted
    // for the player.
    EXPECT_EQ(report["refunds"]["count"], 1);
    EXPECT_EQ(report["refunds"]["flow"], static_cast<float>(price));
    EXPECT_EQ(report["casts"]["HealMagicEffect"]["player"], 0);
    EXPECT_EQ(f.Alive<Vosk::Magic::Runtime::DropMagicView>(), 0u);
}

TEST(MagicFight, AMeteorIsUsedAtTheReleaseAndStrikesAfterItsFallKillingOnlyWithinItsRadius) {
    MagicFight f;
    ASSERT_TRUE(f.started);
    const glm::vec3 target(0.0f, 0.0f, 6.0f);
    Unit* centre = f.StandingEnemy(target);
    Unit* near = f.StandingEnemy(target + glm::vec3(1.5f, 0.0f, 1.5f));  // 2.1 from the centre, radius 2.5
    Unit* far = f.StandingEnemy(target + glm::vec3(4.0f, 0.0f, 0.0f));
    // The address alone does not show that this is still the same unit; the generation is compared
    // at the end for that.
    const std::uint32_t farGeneration = far->Generation();
    f.Cards().SetFlow(8.0f);
    const int vibrations = Vosk::Engine::Device::VibrationCount();

    f.PickUp(METEOR, target + glm::vec3(0.0f, 0.0f, 2.0f));
    f.ReleaseAt(target);
    // Use and effect are apart in time: the card is settled at the release, so nothing that
    // happens during the fall can lead to a refund.
    EXPECT_EQ(f.performed, 1) << "the card counts as used at the release, before the strike";
    const float fall = 1.0f;  // the shipped meteor view's drop duration
    // Stops at 0.9 seconds, just short of the strike; the 0.2 seconds further down then carry it
    // to 1.1, just past it.
    f.RunFor(fall - 0.1f);
    EXPECT_TRUE(f.strikes.empty());
    EXPECT_TRUE(centre->IsAlive() && near->IsAlive());
    EXPECT_EQ(f.Alive<Vosk::Magic::Runtime::MeteorView>(), 1u) << "the meteor is still falling";

    f.RunFor(0.2f);
    ASSERT_EQ(f.strikes.size(), 1u);
    EXPECT_NEAR(f.strikes[0].x, target.x, 0.05f);
    EXPECT_NEAR(f.strikes[0].z, target.z, 0.05f);
    // Dead units leave this list, so they are looked up by address, without reading from the two
    // that were hit.
    const auto& enemies = f.Battle().EnemyUnits();
    EXPECT_EQ(std::count(enemies.begin(), enemies.end(), centre), 0);
    EXPECT_EQ(std::count(enemies.begin(), enemies.end(), near), 0);
    EXPECT_EQ(std::count(enemies.begin(), enemies.end(), far), 1);
    EXPECT_EQ(far->Generation(), farGeneration);
    EXPECT_EQ(Vosk::Engine::Device::VibrationCount(), vibrations + 1) << "the player's meteor shakes the phone";
    EXPECT_EQ(f.Alive<Vosk::Magic::Runtime::MeteorView>(), 0u) << "the view goes after the strike";
}

// One frame-driven timer frame per game frame: about sixty reports a second. A game per
// process, so each life is a case of its own.
class TornadoLife : public testing::TestWithParam<float> {};

TEST_P(TornadoLife, ATornadoReportsOncePerFrameOfItsLife) {
    const float duration = GetParam();
    MagicFight f;
    ASSERT_TRUE(f.started);
    auto tornado = Tornado(duration);
    // An opponent's cast has no finger to aim with, so the place has to be set before Execute.
    tornado->SetEnemyDropPosition({0.0f, 0.0f, -4.0f});
    tornado->Execute(false);
    EXPECT_EQ(TornadoMagicEffect::ActiveViews().size(), 1u);
    // Runs half a second longer than the tornado lives, so reports that went on after its end
    // would push the count too high.
    f.RunFor(duration + 0.5f);
    // At sixty frames a second this means about 180 reports for 3 seconds and 240 for 4, with two
    // frames to spare for the start and the end.
    EXPECT_NEAR(f.tornadoFrames, duration * 60.0f, 2.0f);
    EXPECT_TRUE(TornadoMagicEffect::ActiveViews().empty());
    EXPECT_EQ(f.Alive<TornadoView>(), 0u);
}

INSTANTIATE_TEST_SUITE_P(MagicFight, TornadoLife, testing::Values(3.0f, 4.0f));

TEST(MagicFight, ATornadoStillBlowingWhenTheFightIsUnloadedTouchesNoUnitOfTheNextFight) {
    MagicFight f;
    ASSERT_TRUE(f.started);
    // Sixty seconds outlast everything that follows, so if the tornado stops, it is because of the
    // unloading and not its age.
    auto tornado = Tornado(60.0f);
    tornado->SetEnemyDropPosition({0.0f, 0.0f, -4.0f});
    tornado->Execute(false);
    f.RunFor(1.0f);
    // Makes sure the tornado really was blowing; without this the checks after the unloading would
    // pass for one that never started.
    ASSERT_GT(f.tornadoFrames, 50);

    f.Battle().HandleWon();
    // The unloading waits for this delay after the win, and the extra tenth of a second puts the
    // test safely behind it.
    f.RunFor(UnitService::FIGHT_END_DELAY + 0.1f);
    ASSERT_EQ(f.Battle().FightResults().size(), 1u);
    EXPECT_TRUE(TornadoMagicEffect::ActiveViews().empty());
    EXPECT_EQ(f.Alive<TornadoView>(), 0u);
    const int framesOfTheFirstFight = f.tornadoFrames;

    f.Battle().StartFight();
    std::vector<Unit*> units;
    // Placed in a line at the depth where the old tornado stood, so that a leftover effect would
    // have units within reach.
    for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) units.push_back(f.StandingPlayer({x, 0.0f, -4.0f}));
    f.RunFor(2.0f);
    EXPECT_EQ(f.tornadoFrames, framesOfTheFirstFight);
    for (const Unit* unit : units) {
        // Exact comparisons are right here: damage, stun or a push of any size would count as a
        // touch.
        EXPECT_EQ(unit->Health, unit->MaxHealth);
        EXPECT_EQ(unit->StunTime, 0.0f);
        EXPECT_EQ(unit->View()->transform().Position().z, -4.0f);
    }
    EXPECT_EQ(f.game->Report()["magic"]["activeTornadoes"], (nlohmann::ordered_json{{"player", 0}, {"enemy", 0}}));
}

TEST(MagicFight, ADragStillHeldWhenTheGameEndsIsDroppedWithoutRefund) {
    MagicFight f;
    ASSERT_TRUE(f.started);
    f.Cards().SetFlow(8.0f);
    f.PickUp(HEAL, {0.0f, 0.0f, -6.0f});
    f.DragTo({0.0f, 0.0f, -5.0f});
    // Read while the card is held, when its price has already been paid.
    const float paid = f.Cards().Flow();
    EXPECT_EQ(f.game->Report()["magic"]["activeEffects"]["HealMagicEffect"], 1);

    f.Battle().HandleWon();
    // One frame after the win is enough to drop the drag, well before the delay for unloading the
    // fight is over.
    f.Frame();
    EXPECT_TRUE(MagicEffect::ActiveEffects().empty());
    EXPECT_EQ(f.Alive<Vosk::Magic::Runtime::DropMagicView>(), 0u);
    // The finger is still down when the game ends. Letting go later must find no drag left to
    // finish, so it neither heals nor refunds.
    f.ReleaseAt({0.0f, 0.0f, -5.0f});
    EXPECT_EQ(f.healed, 0);
    EXPECT_EQ(f.performed + f.failed, 0);
    EXPECT_LT(f.Cards().Flow(), paid + 0.5f) << "no refund";
    EXPECT_EQ(f.game->Report()["magic"]["activeEffects"], nlohmann::ordered_json::object());
}

// One effect object serves both sides: the opponent's tornado gets a view of its own, and
// the player's drag keeps moving only the player's.
TEST(MagicFight, AnOpponentTornadoCastDuringThePlayersDragOfTheSameCardGetsItsOwnView) {
    MagicFight f;
    ASSERT_TRUE(f.started);
    f.Cards().SetFlow(8.0f);
    auto* effect = dynamic_cast<TornadoMagicEffect*>(f.Card(TORNADO).MagicEffect());
    ASSERT_NE(effect, nullptr);
    f.PickUp(TORNADO, {0.0f, 0.0f, 5.0f});
    TornadoView* players = effect->CurrentView();
    ASSERT_NE(players, nullptr);

    effect->SetEnemyDropPosition({0.0f, 0.0f, -5.0f});
    // This runs while the player's drag of the same effect object is open, so the call must not
    // replace the view held as current.
    effect->Execute(false);
    EXPECT_EQ(effect->CurrentView(), players);
    // Only the opponent's tornado counts as active: the player's view exists but is still being
    // dragged.
    ASSERT_EQ(TornadoMagicEffect::ActiveViews().size(), 1u);
    TornadoView* opponents = TornadoMagicEffect::ActiveViews()[0].Get();
    ASSERT_NE(opponents, players);
    EXPECT_FALSE(opponents->IsPlayerPerforming());
    EXPECT_TRUE(players->IsPlayerPerforming());

    const glm::vec3 dragged(2.0f, 0.0f, 6.0f);
    f.DragTo(dragged);
    // The drag went to z = 6, so an opponent's view that followed the finger would have left the
    // player's side.
    EXPECT_LT(opponents->transform().Position().z, 0.0f) << "the opponent's tornado stays on the player's side";
    f.ReleaseAt(dragged);
    EXPECT_EQ(f.performed, 1);
    // The release turns the player's dragged view into a blowing tornado, which raises the number
    // from one to two.
    EXPECT_EQ(TornadoMagicEffect::ActiveViews().size(), 2u);
    EXPECT_EQ(f.game->Report()["magic"]["activeTornadoes"], (nlohmann::ordered_json{{"player", 1}, {"enemy", 1}}));
    EXPECT_EQ(f.game->Report()["magic"]["casts"]["TornadoMagicEffect"],
              (nlohmann::ordered_json{{"player", 1}, {"enemy", 1}}));
}

// The opponent never drags and never pays with the player's flow; only meteors and
// tornadoes show anything for it.
struct OpponentCast {
    // The two counts are the views expected right after the cast, before any frame has run.
    int id;
    std::size_t meteors;
    std::size_t tornadoes;
};

class OpponentCasts : public testing::TestWithParam<OpponentCast> {};

TEST_P(OpponentCasts, AnOpponentCastCostsThePlayerNothingAndShowsNoDragView) {
    const OpponentCast c = GetParam();
    MagicFight f;
    ASSERT_TRUE(f.started);
    f.Cards().SetFlow(6.0f);
    f.Card(c.id).MagicEffect()->Execute(false);
    // No frame passes between setting the flow and this line, so nothing regenerates and the value
    // has to be exactly the same.
    EXPECT_EQ(f.Cards().Flow(), 6.0f);
    EXPECT_TRUE(MagicEffect::ActiveEffects().empty());
    EXPECT_EQ(f.Alive<Vosk::Magic::Runtime::DropMagicView>(), 0u);
    EXPECT_EQ(f.Alive<Vosk::Magic::Runtime::MeteorView>(), c.meteors);
    EXPECT_EQ(f.Alive<TornadoView>(), c.tornadoes);
    EXPECT_FALSE(f.Map().HighlightedGroundView()->IsShown());
    EXPECT_EQ(f.performed + f.failed, 0);
}

// Covers ids 10 to 17. Only the meteor and the tornado leave a view, one each, and the six others
// must show neither.
INSTANTIATE_TEST_SUITE_P(MagicFight, OpponentCasts,
                         testing::Values(OpponentCast{10, 0, 0}, OpponentCast{11, 0, 0}, OpponentCast{12, 0, 0},
                                         OpponentCast{13, 0, 0}, OpponentCast{14, 0, 0}, OpponentCast{15, 0, 0},
                                         OpponentCast{METEOR, 1, 0}, OpponentCast{TORNADO, 0, 1}));

// The hand's magic card starts the drag on the press; dropped in its area it is used, and its
// slot empties.
TEST(MagicFight, AMagicCardPressedInTheHandIsDraggedOntoTheLaneAndUsed) {
    MagicFight f;
    ASSERT_TRUE(f.started);
    f.Cards().SetFlow(8.0f);
    // Gives the hand time to be dealt before its slots are read.
    f.RunFor(0.5f);
    const Vosk::UI::Runtime::PickCardUIView* slot = nullptr;
    // The hand's slots only: the next-card preview shows a card but cannot be pressed.
    const auto* hand = Vosk::Engine::Scene::Current().FindObjectOfType<Vosk::UI::Runtime::PickCardsUIView>();
    ASSERT_NE(hand, nullptr);
    for (const auto* view : hand->_pickCardUIViews) {
        auto* model = dynamic_cast<MagicModel*>(view->CardModel());
        // Takes the first magic card that the flow of 8 can pay for; the last condition keeps
        // later slots from replacing it.
        if (model && model->Price() <= 8 && !slot) slot = view;
    }
    ASSERT_NE(slot, nullptr) << "the seeded hand holds a magic card";
    auto* model = dynamic_cast<MagicModel*>(slot->CardModel());
    // The own half suits the helpful cards; the others are aimed beyond the wall.
    const bool beyondTheWall = model->CardType() == Vosk::Cards::Runtime::CardType::OFFENSIVE ||
                               model->Id() == METEOR || model->Id() == TORNADO;
    // The target has to suit the card that was dealt, as a drop on the wrong half would end in a
    // refund and not in a use.
    const glm::vec3 target(0.0f, 0.0f, beyondTheWall ? 6.0f : -5.0f);

    // Execute is not called here, unlike in PickUp: the press on the slot has to start the drag
    // and take the price by itself.
    f.PressOnCard(*slot);
    EXPECT_EQ(MagicEffect::ActiveEffects().size(), 1u) << model->Name();
    EXPECT_NEAR(f.Cards().Flow(), 8.0f - static_cast<float>(model->Price()), 0.05f);
    f.DragTo({0.0f, 0.0f, -8.0f});
    f.ReleaseAt(target);
    EXPECT_EQ(f.performed, 1) << model->Name();
    EXPECT_EQ(f.failed, 0);
    EXPECT_TRUE(MagicEffect::ActiveEffects().empty());
}

// The ground highlight belongs to the player's drag: an opponent's meteor landing meanwhile
// leaves it up.
TEST(MagicFight, AnOpponentMeteorDuringThePlayersDragLeavesTheHighlightUp) {
    MagicFight f;
    ASSERT_TRUE(f.started);
    f.Cards().SetFlow(8.0f);
    f.PickUp(HEAL, {0.0f, 0.0f, -6.0f});
    f.DragTo({0.0f, 0.0f, -5.0f});
    // The highlight has to be up beforehand, or the check after the meteor would say nothing.
    ASSERT_TRUE(f.Map().HighlightedGroundView()->IsShown());
    auto* meteor = dynamic_cast<Vosk::Magic::Runtime::MeteorMagicEffect*>(f.Card(METEOR).MagicEffect());
    meteor->SetEnemyDropPosition({0.0f, 0.0f, -4.0f});
    meteor->Execute(false);
    // Checked straight after the cast, while the player's finger is still down.
    EXPECT_TRUE(f.Map().HighlightedGroundView()->IsShown());
    f.ReleaseAt({0.0f, 0.0f, -5.0f});
    // The player's own release takes the highlight down, so the opponent's cast has not left it
    // stuck either.
    EXPECT_FALSE(f.Map().HighlightedGroundView()->IsShown());
}
