/*
 * Checks the battle's visual effects by the pixels they leave in the picture. Each test lets a
 * seeded fight run for a moment, raises an event by hand, runs on for a fraction of a second and
 * counts pixels of the expected colour around a place in the world. Fiery, HealGreen and Puff
 * decide which pixels count. The short waits matter, because the effects change with time and the
 * picture has to catch them at the right stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "app/Game.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "installers/AppInstaller.h"
#include "services/Magic/IMagicService.h"
#include "support/GameWindow.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"

using Vosk::Engine::Camera;
using Vosk::Tests::CountAround;
using Vosk::Tests::Frame;
using Vosk::Tests::PixelTest;

namespace {

// The test raises the events the effects answer, as the battle and the magic would.
struct EffectsWindow : Vosk::Tests::GameWindow<> {
    // The fixed seed keeps the units and their places the same from run to run.
    EffectsWindow() : GameWindow({.seed = 5}) {}
    Vosk::Maps::Runtime::WallView* Wall() const { return Map().WallView(); }
};

// Orange to yellow: (240, 120, 40) passes, while white fails on its blue and a dark red such as
// (180, 30, 30) on its first two channels.
bool Fiery(const glm::ivec4& p) { return p.x > 200 && p.y > 60 && p.y < 215 && p.z < 120 && p.x > p.z + 110; }
// Green must be bright and lead both other channels, so (80, 200, 90) counts but white or grey
// does not.
bool HealGreen(const glm::ivec4& p) { return p.y > 170 && p.y > p.x + 30 && p.y > p.z + 10; }

}  // namespace

// The pictures are kept beside the test (vfx_*.png) for a person to look at.
TEST(VfxRender, AMeteorStrikeBurstsInFireWhereItLands) {
    EffectsWindow w;
    ASSERT_TRUE(w.Ready());
    w.RunFor(2.0);
    const glm::vec3 impact(2.0f, 0.0f, -4.0f);
    // The same place must hold no fiery pixel beforehand; otherwise the count after the strike
    // would prove nothing.
    EXPECT_EQ(CountAround(w.Picture("vfx_before_meteor.png"), impact, 30, Fiery), 0);
    w.game->Installer().MagicService()->OnMeteorExploded()(impact, 3.0f);
    w.RunFor(0.12);
    EXPECT_GT(CountAround(w.Picture("vfx_meteor.png"), impact, 30, Fiery), 150);
}

TEST(VfxRender, TheBombBlowsUpBothEndsOfTheWallThenItsMiddle) {
    EffectsWindow w;
    ASSERT_TRUE(w.Ready());
    w.RunFor(2.0);
    Vosk::Maps::Runtime::WallView* wall = w.Wall();
    ASSERT_NE(wall, nullptr);
    // Read once before the blast and used for both pictures, so all three places are measured from
    // the same point.
    const glm::vec3 at = wall->transform().Position();
    w.Battle().OnBombExplode()(wall);
    w.RunFor(0.1);
    const Frame ends = w.Picture("vfx_bomb_ends.png");
    // The ends are looked for 4.7 units to either side of the wall's position and half a unit
    // above it.
    EXPECT_GT(CountAround(ends, at + glm::vec3(-4.7f, 0.5f, 0.0f), 30, Fiery), 150);
    EXPECT_GT(CountAround(ends, at + glm::vec3(4.7f, 0.5f, 0.0f), 30, Fiery), 150);
    w.RunFor(0.25);
    // Taken 0.35 s after the event in all, when the middle has its turn; the wider square of 40
    // goes with the higher count asked for.
    EXPECT_GT(CountAround(w.Picture("vfx_bomb_middle.png"), at + glm::vec3(0.0f, 0.5f, 0.0f), 40, Fiery), 300);
}

TEST(VfxRender, AHealedUnitSparklesGreen) {
    EffectsWindow w;
    ASSERT_TRUE(w.Ready());
    w.RunFor(3.0);
    int healed = 0;
    for (Vosk::Units::Runtime::Unit* unit : w.Battle().PlayerUnits()) {
        if (!unit->View()) continue;
        w.Battle().OnUnitHealedUp()(unit);
        ++healed;
    }
    // Guards against a fight with no visible player unit, where no event would have been raised.
    ASSERT_GT(healed, 0);
    w.RunFor(0.4);
    const Frame frame = w.Picture("vfx_heal.png");
    int sparkling = 0;
    // The list is read afresh because the fight ran on for 0.4 s and may have changed it. One
    // sparkling unit is enough, since others can be covered or gone.
    for (Vosk::Units::Runtime::Unit* unit : w.Battle().PlayerUnits()) {
        if (unit->View() && CountAround(frame, unit->View()->transform().Position() + glm::vec3(0, 1, 0), 25, HealGreen) > 10) {
            ++sparkling;
        }
    }
    EXPECT_GT(sparkling, 0) << w.game->Report()["vfx"].dump();
}

// Near white: all three channels must be high, so a bright but coloured pixel such as (255, 210,
// 120) is left out.
bool Puff(const glm::ivec4& p) { return p.x > 205 && p.y > 205 && p.z > 205; }

TEST(VfxRender, SpawnedUnitsArriveInAPuffAndDeadOnesLeaveOne) {
    EffectsWindow w;
    ASSERT_TRUE(w.Ready());
    w.RunFor(4.0);
    std::vector<glm::vec3> places;
    for (Vosk::Units::Runtime::Unit* unit : w.Battle().PlayerUnits()) {
        if (!unit->View()) continue;
        w.Battle().OnYourUnitSpawned()(unit);
        // The place is copied at the moment of the event, because the unit may walk on before the
        // picture is taken.
        places.push_back(unit->View()->transform().Position());
    }
    for (Vosk::Units::Runtime::Unit* unit : w.Battle().EnemyUnits()) {
        if (!unit->View()) continue;
        w.Battle().OnEnemyUnitDied()(unit);
        places.push_back(unit->View()->transform().Position());
    }
    ASSERT_GE(places.size(), 2u);
    w.RunFor(0.15);
    const Frame frame = w.Picture("vfx_spawn_and_death.png");
    int puffs = 0;
    int counted = 0;
    for (const glm::vec3& place : places) {
        // In front of the wall a white puff blends into its red face; count the open lane only.
        if (std::abs(place.z - w.Wall()->transform().Position().z) < 1.5f) continue;
        ++counted;
        // The comparison adds 1 for a place with more than 6 white pixels and 0 otherwise.
        puffs += CountAround(frame, place + glm::vec3(0, 0.6f, 0), 25, Puff) > 6;
    }
    // Without this, a fight with every unit close to the wall would pass the next check as 0 == 0.
    EXPECT_GT(counted, 0);
    EXPECT_EQ(puffs, counted);
}
