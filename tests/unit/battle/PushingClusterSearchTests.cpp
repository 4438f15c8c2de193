/*
 * Tests the search for the crowd that pushes the wall, first against a reference search on
 * thousands of random lanes, then on small layouts placed by hand. The search starts from units in
 * contact with the wall and keeps adding eligible units within reach of one already found. The
 * order of the result matters as much as its members, because the push totals add floats in that
 * order. One battle, one search object and one random generator serve all the random lanes, and
 * LayoutMaker kills the old units before it spawns new ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "features/Unit/PushingClusterSearch.h"
#include "support/ReferencePushingCluster.h"
#include "unit/battle/BattleFixture.h"

using Vosk::Tests::BattleFixture;
using Vosk::Units::Runtime::PushingClusterSearch;
using Vosk::Units::Runtime::Unit;

namespace {

// Random lanes: crowds packed at about the chain's reach around the wall, loose
// scatter, units on top of each other, dead units left in the lists, and a few
// positions no grid cell can hold.
struct LayoutMaker {
    explicit LayoutMaker(BattleFixture& fixture) : f(fixture) {}

    void Make(int layout) {
        // Loops over a copy, because units dying may change the service's list.
        for (Unit* unit : std::vector<Unit*>(f.service.All())) {
            // Brings the health to 1 whatever it was, even for units already at 0 or below, so the
            // damage of 2 that follows is always enough.
            unit->AddHealth(1.0f - unit->Health);
            unit->TakeDamage(2.0f);
        }
        std::uniform_int_distribution<int> count(0, layout % 10 == 0 ? 600 : 150);
        const int n = count(random);
        std::uniform_real_distribution<float> spacing(0.8f, 1.1f);
        // Every tenth lane is a big packed crowd.
        const float step = layout % 10 == 0 ? 0.95f : spacing(random);
        // More units get more rows, which keeps the crowd dense without piling it up: 90 units
        // give 4 and 600 give 21.
        rows = n / 30 + 1;
        for (int i = 0; i < n; ++i) {
            Unit* unit = SpawnOne(i, step);
            // One unit in twenty loses its health without TakeDamage, half of them to exactly 0
            // and half to -1, so both sides of the "dead" limit occur.
            if (Chance(0.05f)) unit->AddHealth(-unit->Health - (Chance(0.5f) ? 0.0f : 1.0f));
        }
        // Layouts 0, 97, 194 and so on. Coordinates that are not a number, infinite or huge do not
        // fit an integer cell index, yet both searches must still agree on such lanes.
        if (layout % 97 == 0 && n > 2) {
            const float inf = std::numeric_limits<float>::infinity();
            f.service.All()[0]->View()->transform().SetPosition({std::nanf(""), 0, 0});
            f.service.All()[1]->View()->transform().SetPosition({inf, 0, -inf});
            f.service.All()[2]->View()->transform().SetPosition({1e30f, 0, -1e30f});
        }
    }

    Unit* SpawnOne(int i, float step) {
        const bool enemy = Chance(0.5f);
        glm::vec3 p;
        if (Chance(0.7f)) {
            // A jittered lattice on the unit's side of the wall: chains that hold and chains that just break.
            std::uniform_int_distribution<int> column(-6, 6), row(0, rows);
            // The grid step lies between 0.8 and 1.1 and the reach is about 1.05, so this small
            // shift decides many links. The first row sits 0.5 from the centre, right at the
            // wall's face.
            std::normal_distribution<float> jitter(0.0f, 0.03f);
            p = {column(random) * step + jitter(random), 0.0f,
                 (0.5f + row(random) * step + jitter(random)) * (enemy ? 1.0f : -1.0f)};
        } else if (Chance(0.1f) && i > 0) {
            p = f.Position(f.service.All()[static_cast<std::size_t>(random() % f.service.All().size())]);
        } else {
            // Scattered units ignore sides, so enemies also turn up on the player's half and the
            // other way round.
            std::uniform_real_distribution<float> x(-8.0f, 8.0f), z(-14.0f, 14.0f);
            p = {x(random), 0.0f, z(random)};
        }
        return enemy ? f.SpawnEnemy(p) : f.SpawnPlayer(p);
    }

    bool Chance(float p) { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random) < p; }

    BattleFixture& f;
    // The fixed seed makes a failing layout repeatable, but the generator runs on from lane to
    // lane, so the earlier layouts have to be made as well.
    std::mt19937 random{20240601u};
    int rows = 1;
};

// Contacts as the battle collects them: alive, with a view, near the wall, in field order.
void Contacts(BattleFixture& f, std::vector<int>& indices, std::vector<Unit*>& units) {
    indices.clear();
    units.clear();
    const auto& all = f.service.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->IsAlive() || !all[i]->View()) continue;
        const glm::vec3 p = f.Position(all[i]);
        // The limit is a squared distance, so contact reaches about 0.71 from the wall. A distance
        // that is not a number fails the comparison, which keeps such a unit in the list.
        if (glm::distance2(p, f.Wall().GetClosestPoint(p)) > 0.5f) continue;
        // The two lists stay in step: indices for the tested search, pointers for the reference.
        indices.push_back(static_cast<int>(i));
        units.push_back(all[i]);
    }
}

// The totals of the push step: every unit that survives this frame's push damage adds its power.
std::pair<float, float> Totals(const std::vector<Unit*>& cluster, float deltaTime) {
    float player = 0.0f, enemy = 0.0f;
    for (const Unit* unit : cluster) {
        // Push damage takes one health per second. At 60 frames a second, a unit with 1/60 health
        // or less adds no power.
        if (unit->Health - deltaTime <= 0.0f) continue;
        (unit->IsEnemy() ? enemy : player) += unit->PushPower;
    }
    return {player, enemy};
}

// Stricter than ==, as it also tells 0 from -0. Adding the same powers in another order can change
// the last bits, and this would show it.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(PushingClusterSearch, FindsTheReferenceUnitsInTheReferenceOrderWithTheSamePushTotals) {
    BattleFixture f;
    LayoutMaker layouts(f);
    // Kept for all layouts, so anything left over from an earlier lane would spoil a later result.
    PushingClusterSearch search;
    std::vector<int> contactIndices;
    std::vector<Unit*> contactUnits, fast, reference;
    std::size_t clustered = 0, largest = 0;
    for (int layout = 0; layout < 3000; ++layout) {
        layouts.Make(layout);
        Contacts(f, contactIndices, contactUnits);
        search.Find(f.service.All(), contactIndices, fast);
        Vosk::Tests::ReferencePushingCluster(f.service.All(), contactUnits, reference);
        ASSERT_EQ(fast, reference) << "layout " << layout << " with " << f.service.All().size() << " units";
        const auto [fastPlayer, fastEnemy] = Totals(fast, 1.0f / 60.0f);
        const auto [referencePlayer, referenceEnemy] = Totals(reference, 1.0f / 60.0f);
        ASSERT_TRUE(SameBits(fastPlayer, referencePlayer) && SameBits(fastEnemy, referenceEnemy)) << "layout " << layout;
        clustered += fast.size();
        largest = std::max(largest, fast.size());
    }
    // The layouts must exercise the search, not only empty lanes.
    EXPECT_GT(clustered, 50000u);
    EXPECT_GT(largest, 100u);
}

TEST(PushingClusterSearch, EveryUnitInReachJoinsAndTheFirstOutOfReachDoesNot) {
    struct Case {
        const char* name;
        float gap;
        bool joins;
    };
    // Reach is a squared distance of 1.1, about 1.0488. A gap of 1.05 squares to 1.1025 and is
    // just outside; a gap of 1.1 would join only if the limit were taken as a plain distance. The
    // tiny subtraction keeps rounding from deciding the case at the limit.
    for (const Case c : {Case{"touching", 1.0f, true}, Case{"at the reach", std::sqrt(1.1f) - 1e-6f, true},
                         Case{"just beyond", 1.05f, false}, Case{"1.1 behind", 1.1f, false}}) {
        // The first two are 1 apart and always link. The third is at least 2 from the first, so it
        // can join only through the second.
        std::vector<glm::vec3> positions{{0, 0, -0.5f}, {0, 0, -1.5f}, {0, 0, -1.5f - c.gap}};
        std::vector<std::uint8_t> eligible{1, 1, 1};
        std::vector<int> cluster;
        PushingClusterSearch().Find(positions, eligible, {0}, cluster);
        EXPECT_EQ(cluster.size(), c.joins ? 3u : 2u) << c.name;
    }
}

TEST(PushingClusterSearch, NeighboursOfOneUnitAreQueuedInFieldOrderWhateverTheirCells) {
    // Field order 0..4; unit 0 touches the wall, 1 to 4 sit around it in different cells.
    std::vector<glm::vec3> positions{{0, 0, -0.5f}, {0.9f, 0, -0.6f}, {-0.9f, 0, -0.6f}, {0, 0, -1.5f}, {0.6f, 0, -1.2f}};
    std::vector<std::uint8_t> eligible{1, 1, 1, 1, 1};
    std::vector<int> cluster;
    PushingClusterSearch().Find(positions, eligible, {0}, cluster);
    // All four are within reach of unit 0. Ordered by distance, unit 4 (0.85 squared) would come
    // before unit 3 (1.0 squared), so this order can come only from the indices.
    EXPECT_EQ(cluster, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(PushingClusterSearch, UnitsThatAreNotEligibleNeitherJoinNorCarryTheChain) {
    std::vector<glm::vec3> positions{{0, 0, -0.5f}, {0, 0, -1.5f}, {0, 0, -2.5f}};
    std::vector<std::uint8_t> eligible{1, 0, 1};
    std::vector<int> cluster;
    // Unit 1 is passed as a contact and still must not count. Unit 2 is 2 away from unit 0, so
    // without unit 1 nothing links it.
    PushingClusterSearch().Find(positions, eligible, {0, 1}, cluster);
    EXPECT_EQ(cluster, (std::vector<int>{0}));
}
