/*
 * Spawns units through a battle fixture and checks what damage, healing, evolving, copying and
 * dying do to a unit's numbers, to the view that shows it and to the pools both come from. Unit
 * and view are separate pooled objects, and Destroy gives both back, so a pointer kept by a case
 * stays readable and may later stand for the next unit. Cases that follow one view through reuse
 * empty the view pool first, which makes the view they give back the one they get next. The last
 * case spawns nothing and compares the colours of the shipped looks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "features/Unit/UnitLook.h"
#include "features/Unit/UnitViewSettings.h"
#include "unit/battle/BattleFixture.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Renderer.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

using Vosk::Tests::BattleFixture;
using Vosk::Units::Runtime::Unit;
using Vosk::Units::Runtime::UnitView;

namespace {

// Tier 0 with 10 health and tier 1 with 25, so the numbers of the cases are easy to follow.
struct UnitFixture : BattleFixture {
    // Health is set before the first spawn, because a unit takes its health from its record when
    // it is made.
    UnitFixture() {
        records.Player(0).SetHealth(10.0f);
        records.Player(1).SetHealth(25.0f);
    }
    Unit* Make() { return SpawnPlayer({0.0f, 0.0f, -8.0f}); }
    // Uses up the free views of tier 0, so a view handed back is the next one out.
    void DrainViews() {
        while (UnitView::PoolCount(records.Player(0).Template()) > 0) Make();
    }
    // Reads x as the scale of the whole head. The unit must still have its view: View() is null
    // after a death.
    float HeadScale(const Unit* unit) const { return unit->View()->GetParts().headTransform->LocalScale().x; }
    const Vosk::Units::Runtime::UnitViewSettings& ViewSettings() const {
        return *records.settings->UnitViewSettings();
    }
};

// The reference belongs to the view, not to the unit, so a case can keep it over a Destroy and
// look at the same renderer once the view is reused. The view needs at least one renderer, because
// front() on an empty vector is undefined.
Vosk::Engine::Renderer& FirstRenderer(const Unit* unit) { return *unit->View()->GetParts().renderers.front(); }

// Where a colour sits between the hues, whatever its brightness: a dark shade and a pale
// one of a colour share it.
glm::vec3 Chroma(glm::vec4 colour) {
    const glm::vec3 rgb(colour);
    // Dividing by the sum takes the brightness out: (0.2, 0.1, 0.1) and (0.8, 0.4, 0.4) both give
    // (0.5, 0.25, 0.25).
    const float sum = rgb.x + rgb.y + rgb.z;
    // Black sums to 0 and has no hue; it gets equal thirds, as any grey does, instead of a
    // division by zero.
    return sum > 0.0f ? rgb / sum : glm::vec3(1.0f / 3.0f);
}

}  // namespace

// The threshold is a share of the maximum health and belongs to the blinking side: 10 - 7 leaves 3
// of 10, exactly 0.3, while 10 - 6.9 leaves 3.1, or 0.31.
TEST(Unit, AHitThatLeavesExactlyTheThresholdBlinksAndOneAboveItDoesNot) {
    UnitFixture f;
    // Stops the case if the setting moves, since the damage amounts below are worked out from 0.3.
    ASSERT_FLOAT_EQ(f.records.settings->UnitSettings()->BlinkHealthThreshold(), 0.3f);
    Unit* atThreshold = f.Make();
    atThreshold->TakeDamage(7.0f);
    EXPECT_TRUE(atThreshold->View()->IsBlinking());
    Unit* above = f.Make();
    above->TakeDamage(6.9f);
    EXPECT_FALSE(above->View()->IsBlinking());
}

TEST(Unit, HealingAboveTheMaximumRaisesTheMaximumAndNeverKills) {
    UnitFixture f;
    Unit* unit = f.Make();
    // AddHealth does not clamp: 10 + 5 passes the maximum and lifts it to 15, while 15 - 20 gives
    // -5 and leaves the maximum alone.
    unit->AddHealth(5.0f);
    EXPECT_FLOAT_EQ(unit->Health, 15.0f);
    EXPECT_FLOAT_EQ(unit->MaxHealth, 15.0f);
    unit->AddHealth(-20.0f);
    EXPECT_FLOAT_EQ(unit->Health, -5.0f);
    EXPECT_FLOAT_EQ(unit->MaxHealth, 15.0f);
    // Falling below zero through AddHealth is no death: the unit keeps its view and its place in
    // the service's list.
    EXPECT_TRUE(unit->View());
    EXPECT_EQ(f.service.PlayerUnits().size(), 1u);
}

TEST(Unit, AThousandDamageKillsUnlessTheUnitHasMoreHealthThanThat) {
    struct Case {
        float health;
        bool dies;
    };
    UnitFixture f;
    std::vector<Unit*> deaths;
    f.service.OnYourUnitDied() += [&](Unit* u) { deaths.push_back(u); };
    // The second case is the boundary: 1000 - 1000 leaves 0 and dies, 1001 - 1000 leaves 1 and
    // lives.
    for (const Case c : {Case{10.0f, true}, Case{1000.0f, true}, Case{1001.0f, false}}) {
        deaths.clear();
        Unit* unit = f.Make();
        // Adds the difference to the spawn health of 10: 0, 990 and 991 for the three cases.
        unit->AddHealth(c.health - unit->Health);
        unit->TakeDamage(1000.0f);
        EXPECT_EQ(deaths.size(), c.dies ? 1u : 0u) << c.health;
        EXPECT_EQ(static_cast<bool>(unit->View()), !c.dies) << c.health;
    }
    EXPECT_EQ(f.service.PlayerUnits().size(), 1u);
}

TEST(Unit, DyingAnnouncesTheDeathWhileTheViewStillShowsThenResetsToTheFirstModel) {
    UnitFixture f;
    Unit* unit = f.Make();
    unit->AddPushPower(3.0f);
    unit->AddSpeed(1.0f);
    bool viewShownAtDeath = false;
    // The view is tested inside the handler because TakeDamage has already taken it away by the
    // time it returns.
    f.service.OnYourUnitDied() += [&](Unit* u) { viewShownAtDeath = u->View() && u->View()->gameObject().ActiveSelf(); };
    unit->TakeDamage(50.0f);
    EXPECT_TRUE(viewShownAtDeath);
    EXPECT_FALSE(unit->View());
    EXPECT_EQ(unit->Model(), nullptr);
    // A destroyed unit counts as alive: holders must test the view.
    EXPECT_TRUE(unit->IsAlive());
    // The stats are back at those of the tier 0 record, so the bonuses added above do not reach
    // the next use of this object.
    EXPECT_FLOAT_EQ(unit->Health, 10.0f);
    EXPECT_FLOAT_EQ(unit->PushPower, f.records.Player(0).PushPower());
    EXPECT_FLOAT_EQ(unit->MovementSpeed, f.records.Player(0).MovementSpeed());
    EXPECT_FALSE(unit->LeftGrid);
}

TEST(Unit, DamageOnADeadUnitDoesNothing) {
    UnitFixture f;
    int deaths = 0;
    f.service.OnYourUnitDied() += [&](Unit*) { ++deaths; };
    Unit* unit = f.Make();
    // Brings the unit to 0 without a death, which gives a dead unit that still has its view.
    unit->AddHealth(-10.0f);
    unit->TakeDamage(1.0f);
    EXPECT_EQ(deaths, 0);
    // 0 rather than -1 shows that the hit was turned away before it was subtracted.
    EXPECT_FLOAT_EQ(unit->Health, 0.0f);
    EXPECT_TRUE(unit->View());
}

// The lost points carry over, not the share: 10 - 7 leaves 3, and tier 1 gives 25 - 7 = 18. The
// maximum becomes 18 too, so the share is 1 and the head and the blink start again from the
// healthy state.
TEST(Unit, EvolvingADamagedUnitKeepsItsLossAndCountsAsFullyHealthy) {
    UnitFixture f;
    Unit* unit = f.Make();
    unit->TakeDamage(7.0f);
    UnitView* oldView = unit->View();
    unit->TierUp();
    EXPECT_EQ(unit->Tier, 1);
    EXPECT_EQ(unit->Model(), &f.records.Player(1));
    EXPECT_FLOAT_EQ(unit->Health, 18.0f);
    EXPECT_FLOAT_EQ(unit->MaxHealth, 18.0f);
    EXPECT_FLOAT_EQ(f.HeadScale(unit), f.ViewSettings().InitialHeadScale());
    ASSERT_TRUE(unit->View());
    EXPECT_NE(unit->View(), oldView);
    EXPECT_EQ(unit->View()->Template(), f.records.Player(1).Template());
    EXPECT_FALSE(oldView->gameObject().ActiveSelf());
    EXPECT_FALSE(unit->View()->IsBlinking());
}

TEST(Unit, EvolvingKeepsBonusesAndTurnsTierTwoIntoAGrande) {
    UnitFixture f;
    Unit* unit = f.SpawnPlayer({0, 0, -8}, 2);
    unit->AddPushPower(2.0f);
    EXPECT_FALSE(unit->IsGrande());
    unit->TierUp();
    EXPECT_TRUE(unit->IsGrande());
    // The bonus stays apart from the base value: the result is tier 3's own push power plus 2, not
    // the total the unit had at tier 2.
    EXPECT_FLOAT_EQ(unit->PushPower, f.records.Player(3).PushPower() + 2.0f);
    // The new view starts plain: no outline.
    EXPECT_EQ(FirstRenderer(unit).sharedMaterials().size(), 1u);
}

TEST(Unit, EvolvingAtTheHighestTierOrWhenDeadDoesNothing) {
    UnitFixture f;
    const int maxTier = Unit::MaxTier();
    Unit* top = f.SpawnPlayer({0, 0, -8}, maxTier);
    UnitView* view = top->View();
    top->TierUp();
    EXPECT_EQ(top->Tier, maxTier);
    // The same pointer shows that a refused evolution does not swap the view on the way.
    EXPECT_EQ(top->View(), view);

    Unit* dead = f.Make();
    dead->AddHealth(-10.0f);
    // Tier 1 is a valid next model for this unit, so it is the health of 0 that makes UpdateModel
    // refuse.
    dead->UpdateModel(&f.records.Player(1));
    EXPECT_EQ(dead->Model(), &f.records.Player(0));
    EXPECT_FLOAT_EQ(dead->Health, 0.0f);
}

TEST(Unit, EnemyUnitsEvolveAlongTheEnemyRowAndFaceThePlayer) {
    UnitFixture f;
    Unit* unit = f.SpawnEnemy({0, 0, 8});
    EXPECT_EQ(unit->MoveDirection, glm::vec3(0, 0, -1));
    // A dot product of 1 between unit vectors means the same direction; the tolerance allows for
    // rounding in the rotation.
    EXPECT_NEAR(glm::dot(unit->View()->transform().Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f);
    unit->TierUp();
    EXPECT_EQ(unit->Model(), &f.records.Enemy(1));
    // Checked again because evolving brings a new view, which has to be turned as well.
    EXPECT_NEAR(glm::dot(unit->View()->transform().Forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-5f);
}

TEST(Unit, ACopyHasTheOriginalsModelAndGatesButNoneOfItsBonuses) {
    UnitFixture f;
    Unit* original = f.Make();
    original->TierUp();
    original->AddPushPower(5.0f);
    original->AddSpeed(2.0f);
    original->TakeDamage(4.0f);
    // Made-up addresses serve as gates: they can be copied and compared but must not be
    // dereferenced.
    auto* gateA = reinterpret_cast<Vosk::Gates::Runtime::Gate*>(0x1000);
    auto* gateB = reinterpret_cast<Vosk::Gates::Runtime::Gate*>(0x2000);
    original->PassedGates = {gateA, gateB};
    f.service.SpawnUnitCopies(original, nullptr, {{1, 0, -8}});
    Unit* copy = f.service.PlayerUnits().back();
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->Model(), original->Model());
    EXPECT_EQ(copy->Tier, 1);
    EXPECT_EQ(copy->PassedGates, (std::vector<Vosk::Gates::Runtime::Gate*>{gateA, gateB}));
    // 25 is the full health of tier 1; the original stands at 25 - 4 = 21.
    EXPECT_FLOAT_EQ(copy->Health, 25.0f);
    EXPECT_FLOAT_EQ(copy->PushPower, f.records.Player(1).PushPower());
    EXPECT_FLOAT_EQ(copy->MovementSpeed, f.records.Player(1).MovementSpeed());
    // The copy must own its list, or emptying the original's would empty it too.
    original->PassedGates.clear();
    EXPECT_EQ(copy->PassedGates.size(), 2u);
}

TEST(Unit, TheHeadGrowsFromItsInitialToItsFinalScaleAsHealthRunsOut) {
    UnitFixture f;
    const auto& s = f.ViewSettings();
    Unit* unit = f.Make();
    EXPECT_FLOAT_EQ(f.HeadScale(unit), s.InitialHeadScale());
    unit->TakeDamage(5.0f);
    // With 5 of 10 health gone the head is halfway between the two scales: scales of 1 and 2 would
    // give 1.5.
    EXPECT_FLOAT_EQ(f.HeadScale(unit), s.InitialHeadScale() + 0.5f * (s.FinalHeadScale() - s.InitialHeadScale()));
    unit->AddHealth(5.0f);
    EXPECT_FLOAT_EQ(f.HeadScale(unit), s.InitialHeadScale());
}

TEST(Unit, ABlinkFlashesPaleOnEvenFramesAndEndsInTheFinalLookUntilReuse) {
    UnitFixture f;
    f.DrainViews();
    Unit* unit = f.Make();
    // The parts and the renderer belong to the view, so both references still serve after the
    // Destroy below, when the same view comes back.
    const auto& parts = unit->View()->GetParts();
    Vosk::Engine::Renderer& renderer = FirstRenderer(unit);
    unit->TakeDamage(8.0f);
    ASSERT_TRUE(unit->View()->IsBlinking());
    for (int i = 0; i < 4; ++i) {
        f.Frame();
        // The flash follows the engine's frame count, not the frames since the hit, so the parity
        // is read after each frame instead of being assumed.
        const bool even = Vosk::Engine::Time::FrameCount() % 2 == 0;
        EXPECT_EQ(renderer.material()->MainTexture(), even ? parts.whiteTexture : parts.defaultTexture);
        EXPECT_EQ(renderer.material()->MainColor(), even ? parts.flashColor : glm::vec4(1.0f));
    }
    // Sixty frames outlast the blink, after which the white texture stays on with the final
    // colour.
    f.Frames(60);
    EXPECT_FALSE(unit->View()->IsBlinking());
    EXPECT_EQ(renderer.material()->MainTexture(), parts.whiteTexture);
    EXPECT_EQ(renderer.material()->MainColor(), parts.finalColor);

    UnitView* view = unit->View();
    unit->Destroy();
    Unit* reused = f.Make();
    ASSERT_EQ(reused->View(), view);
    // Reuse must undo the final look, or a healthy unit would start out looking hurt.
    EXPECT_EQ(renderer.material()->MainTexture(), parts.defaultTexture);
    EXPECT_EQ(renderer.material()->MainColor(), glm::vec4(1.0f));
}

TEST(Unit, ADeathDuringABlinkLeavesNoTimerBehindForTheNextUnitOfThatView) {
    UnitFixture f;
    f.DrainViews();
    Unit* unit = f.Make();
    unit->TakeDamage(8.0f);
    UnitView* view = unit->View();
    ASSERT_TRUE(view->IsBlinking());
    // 2 - 8 falls below 0, so this hit kills the unit in mid-blink and sends its view back to the
    // pool.
    unit->TakeDamage(8.0f);
    Unit* reused = f.Make();
    ASSERT_EQ(reused->View(), view);
    EXPECT_FALSE(view->IsBlinking());
    // Long enough for a blink to run out: a timer left over from the first unit would have put its
    // final colour on by now.
    f.Frames(60);
    EXPECT_EQ(FirstRenderer(reused).material()->MainColor(), glm::vec4(1.0f));
}

TEST(Unit, MorePushPowerShowsTheOutlineUntilTheViewIsReused) {
    UnitFixture f;
    f.DrainViews();
    Unit* unit = f.Make();
    Vosk::Engine::Renderer& renderer = FirstRenderer(unit);
    // A change of -1 is enough to put the outline on as a second material.
    unit->AddPushPower(-1.0f);
    ASSERT_EQ(renderer.sharedMaterials().size(), 2u);
    EXPECT_EQ(renderer.sharedMaterials()[1], unit->View()->GetParts().outlineMaterial);
    UnitView* view = unit->View();
    unit->Destroy();
    ASSERT_EQ(f.Make()->View(), view);
    EXPECT_EQ(renderer.sharedMaterials().size(), 1u);
}

TEST(Unit, HealthGatesGrowTheViewButNotItsBody) {
    UnitFixture f;
    f.DrainViews();
    Unit* unit = f.Make();
    UnitView* view = unit->View();
    const glm::vec3 initial = view->transform().LocalScale();
    view->HandlePassedHealthGate();
    view->HandlePassedHealthGate();
    // Gates multiply rather than add: a multiplier of 1.1 would give 1.21 after two.
    const float growth = f.ViewSettings().HealthGateScaleMultiplier() * f.ViewSettings().HealthGateScaleMultiplier();
    EXPECT_FLOAT_EQ(view->transform().LocalScale().x, initial.x * growth);
    const auto* body = view->GetParts().bodyCollider;
    // The collider's radius in the world is its own radius times the view's scale. It must still
    // equal bodyRadius, so the collider's own radius has to shrink as the view grows.
    EXPECT_FLOAT_EQ(body->radius * view->transform().LossyScale().x, view->GetParts().bodyRadius);
    unit->Destroy();
    ASSERT_EQ(f.Make()->View(), view);
    EXPECT_EQ(view->NumberOfPassedHealthGates(), 0);
    EXPECT_FLOAT_EQ(view->transform().LocalScale().x, initial.x);
}

TEST(Unit, ViewsOfOneTemplateAreReusedInTheOrderTheyCameBack) {
    UnitFixture f;
    const std::string& name = f.records.Player(0).Template();
    f.DrainViews();
    std::vector<Unit*> units{f.Make(), f.Make()};
    ASSERT_EQ(UnitView::PoolCount(name), 0u);
    UnitView* a = units[0]->View();
    UnitView* b = units[1]->View();
    // Given back in the order b, a, and handed out in that order below: the pool is a queue, not a
    // stack.
    units[1]->Destroy();
    units[0]->Destroy();
    EXPECT_EQ(f.Make()->View(), b);
    EXPECT_EQ(f.Make()->View(), a);
}

// Whether the view's object and every part below it are shown, `shown` or all hidden.
bool AllParts(const Vosk::Engine::Transform& root, bool shown) {
    if (root.gameObject().ActiveInHierarchy() != shown) return false;
    for (const Vosk::Engine::Transform* child : root.Children()) {
        if (!AllParts(*child, shown)) return false;
    }
    return true;
}

// A view made for the unit, not taken from the pool, is switched through its
// parts once as it is made; none of them may stay hidden, then or after reuse.
TEST(Unit, ANewViewShowsEveryPartAndHidesThemAllWhenItsUnitDies) {
    UnitFixture f;
    f.DrainViews();
    Unit* unit = f.Make();
    UnitView* view = unit->View();
    // Without children the checks on the parts would pass with nothing tested.
    ASSERT_FALSE(view->transform().Children().empty());
    EXPECT_TRUE(AllParts(view->transform(), true));
    unit->TakeDamage(1000.0f);
    EXPECT_FALSE(view->gameObject().ActiveSelf());
    for (const Vosk::Engine::Transform* part : view->transform().Children()) EXPECT_TRUE(AllParts(*part, false));
    ASSERT_EQ(f.Make()->View(), view);
    EXPECT_TRUE(AllParts(view->transform(), true));
}

// A view whose object goes (a scene torn down under a fight) leaves its unit
// without one at once; the view's old pool place and a later unit are not confused.
TEST(Unit, AUnitWhoseViewObjectIsDestroyedHasNoViewAndStillDiesCleanly) {
    UnitFixture f;
    Unit* unit = f.Make();
    Unit* other = f.Make();
    UnitView* kept = other->View();
    Vosk::Engine::Scene::Current().Destroy(&unit->View()->gameObject());
    EXPECT_EQ(unit->View(), nullptr);
    EXPECT_EQ(other->View(), kept);
    // A fatal hit has to work with no view left to hide or give back.
    unit->TakeDamage(1000.0f);
    EXPECT_EQ(unit->View(), nullptr);
    // Lets the destroyed object go before the next spawn, which must not be handed the view that
    // went with it.
    Vosk::Engine::Scene::Current().ReleaseDestroyed();
    EXPECT_NE(f.Make()->View(), nullptr);
}

TEST(Unit, UnitObjectsAreReusedOldestFirstAndADoubleDestroyQueuesOnce) {
    UnitFixture f;
    static const std::vector<Vosk::Gates::Runtime::Gate*> none;
    Vosk::Units::Runtime::UnitModel* model = &f.records.Player(0);
    // Holds the units made to empty the pool, so that the two below are its whole content once
    // destroyed.
    std::vector<Unit*> units;
    while (Unit::PoolCount() > 0) units.push_back(Unit::Create(model, {0, 0, -8}, none));
    Unit* first = Unit::Create(model, {0, 0, -8}, none);
    Unit* second = Unit::Create(model, {0, 0, -8}, none);
    first->Destroy();
    // A second entry for one object would later give it to two spawns at once.
    first->Destroy();
    second->Destroy();
    EXPECT_EQ(Unit::PoolCount(), 2u);
    EXPECT_EQ(Unit::Create(model, {0, 0, -8}, none), first);
    EXPECT_EQ(Unit::Create(model, {0, 0, -8}, none), second);
    EXPECT_EQ(Unit::PoolCount(), 0u);
}

// A pooled unit serves any side and tier: when it ends, it takes the stats and the
// side of the model it was spawned with this time, never those of an earlier life,
// whose model may belong to a fight that is over.
TEST(Unit, AReusedUnitEndsAsTheModelItWasLastSpawnedWith) {
    UnitFixture f;
    static const std::vector<Vosk::Gates::Runtime::Gate*> none;
    std::vector<Unit*> units;
    while (Unit::PoolCount() > 0) units.push_back(Unit::Create(&f.records.Player(0), {0, 0, -8}, none));
    Unit* unit = Unit::Create(&f.records.Player(0), {0, 0, -8}, none);
    unit->Destroy();
    Vosk::Units::Runtime::UnitModel& enemy = f.records.Enemy(1);
    // 40 matches neither player record of the fixture, so health left from the earlier life would
    // show.
    enemy.SetHealth(40.0f);
    ASSERT_EQ(Unit::Create(&enemy, {0, 0, 8}, none), unit);
    // Moves the unit on to the next tier; Destroy must still take it back to the model given to
    // Create, not to this later one.
    unit->TierUp();
    unit->Destroy();
    EXPECT_TRUE(unit->IsEnemy());
    EXPECT_EQ(unit->Tier, enemy.Tier());
    EXPECT_FLOAT_EQ(unit->Health, 40.0f);
    EXPECT_FLOAT_EQ(unit->PushPower, enemy.PushPower());
}

// A hurt crowd must still read as a side: every look's blink and final colour lean to
// its own team's colour, away from every look of the other side.
TEST(Unit, EveryShippedLookBlinksAndEndsInAShadeOfItsOwnTeamColour) {
    Vosk::Tests::ShippedUnitRecords records;
    const auto& looks = records.settings->UnitLooks();
    ASSERT_FALSE(looks.empty());
    for (const Vosk::Units::Runtime::UnitLook* look : looks) {
        const bool enemy = look->Template().find("Enemy") != std::string::npos;
        const glm::vec3 own = Chroma(look->TeamColor());
        for (const Vosk::Units::Runtime::UnitLook* other : looks) {
            // Looks of the same side are skipped, as they may share a hue.
            if ((other->Template().find("Enemy") != std::string::npos) == enemy) continue;
            const glm::vec3 theirs = Chroma(other->TeamColor());
            for (const glm::vec4 hurt : {look->FinalColor(), look->FlashColor()}) {
                EXPECT_LT(glm::distance(Chroma(hurt), own), glm::distance(Chroma(hurt), theirs))
                    << look->Template() << " against " << other->Template();
            }
        }
    }
}
