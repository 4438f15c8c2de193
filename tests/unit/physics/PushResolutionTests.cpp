/*
 * Walks crowds of bodies into walls and into each other and checks where the physics step leaves
 * them. A shared fixture builds boxes and sphere units in one scene, moves the units by setting
 * their positions, and measures the result through the front-most unit and the closest pair.
 * Positions are written first and Physics::Step then resolves the overlaps, so the assertions read
 * what the separation made of them. Parameterised tests vary the frozen axes and the collider
 * shapes. The later tests cover piles on one point, trigger notices, far-off objects and positions
 * that are not finite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "unit/physics/ContactRecorder.h"
#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

using namespace Vosk::Engine;

namespace {

constexpr float RADIUS = 0.5f;
constexpr float WALL_Z = 10.0f;
constexpr float WALL_FACE = WALL_Z - 0.5f;
// The furthest z a unit's centre may reach: 9.5 - 0.5 = 9.0, plus 1e-4 for rounding.
constexpr float FRONT_LIMIT = WALL_FACE - RADIUS + 1e-4f;

// Googletest builds a new fixture for each test and each parameter, so scene and units start empty
// every time. Units stay in creation order, which the tests rely on when they index them.
class PushResolution : public ::testing::Test {
protected:
    Scene scene;
    // Plain pointers to objects the scene owns; they must be dropped when the objects are
    // destroyed.
    std::vector<GameObject*> units;

    // The size is the full extent, so a box reaches half of it to either side of its position.
    // Without the kinematic flag it gets no Rigidbody at all and stands as a static collider.
    GameObject* MakeBox(const glm::vec3& position, const glm::vec3& size, bool kinematic = false) {
        GameObject* box = scene.CreateGameObject("Box");
        box->transform().SetPosition(position);
        box->AddComponent<BoxCollider>(glm::vec3(0.0f), size);
        if (kinematic) box->AddComponent<Rigidbody>()->isKinematic = true;
        return box;
    }

    // The floor's top lies at y = 0 (-0.5 + 0.5) and runs from z = -300 to 100, long enough for
    // the longest queue. The wall's near face is at z = 9.5, which is WALL_FACE.
    void MakeLane() {
        MakeBox({0.0f, -0.5f, -100.0f}, {20.0f, 1.0f, 400.0f});
        MakeBox({0.0f, 1.5f, WALL_Z}, {10.0f, 3.0f, 1.0f});
    }

    // Placed at y = RADIUS, the sphere just rests on a floor whose top is at 0. Height is frozen
    // by default, so units can only make room sideways or along the lane and cannot climb over
    // each other.
    GameObject* MakeUnit(float x, float z, RigidbodyConstraints constraints = RigidbodyConstraints::FreezePositionY) {
        GameObject* unit = scene.CreateGameObject("Unit");
        unit->transform().SetPosition({x, RADIUS, z});
        unit->AddComponent<SphereCollider>(glm::vec3(0.0f), RADIUS);
        unit->AddComponent<Rigidbody>()->constraints = constraints;
        units.push_back(unit);
        return unit;
    }

    // Game code walks every unit forward, then physics resolves.
    void Walk(int frames, float step) {
        // Every unit is moved before the single step, so neighbours keep their spacing while
        // walking and only the front one runs into the wall, by at most one step's length.
        for (int f = 0; f < frames; ++f) {
            for (GameObject* u : units) u->transform().SetPosition(u->transform().Position() + glm::vec3(0, 0, step));
            Physics::Step();
        }
    }

    // Gives minus infinity when there are no units, which would pass any upper limit, so a test
    // must make units first.
    float MaxZ() const {
        float z = -std::numeric_limits<float>::infinity();
        for (GameObject* u : units) z = std::max(z, u->transform().Position().z);
        return z;
    }

    // Compares every pair, so its cost grows with the square of the crowd. With fewer than two
    // units it gives infinity, which would pass any lower limit.
    float MinPairwiseDistance() const {
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < units.size(); ++i) {
            for (std::size_t j = i + 1; j < units.size(); ++j) {
                const glm::vec3 a = units[i]->transform().Position();
                best = std::min(best, glm::distance(a, units[j]->transform().Position()));
            }
        }
        return best;
    }
};

TEST_F(PushResolution, TwoHundredUnitsQueueBehindTheWallOneDiameterApart) {
    MakeLane();
    for (int i = 0; i < 200; ++i) MakeUnit(0.0f, WALL_FACE - 1.5f - static_cast<float>(i) * 1.3f);
    // The walk must be long enough to close all the gaps. The last unit starts at 8 - 199 * 1.3 =
    // -250.7 and belongs at 9 - 199 = -190, a way of 60.7, while 1500 steps of 0.05 cover 75.
    Walk(1500, 0.05f);

    EXPECT_LE(MaxZ(), FRONT_LIMIT);
    std::vector<float> z;
    for (GameObject* u : units) z.push_back(u->transform().Position().z);
    // Sorted upwards, so the first entry is the rear of the queue and each difference is the gap
    // between two neighbours.
    std::sort(z.begin(), z.end());
    for (std::size_t i = 1; i < z.size(); ++i) ASSERT_NEAR(z[i] - z[i - 1], 2 * RADIUS, 1e-3f) << "gap " << i;
    EXPECT_NEAR(z.front(), WALL_FACE - RADIUS - 199 * 2 * RADIUS, 0.05f) << "the whole line is pressed";
    for (GameObject* u : units) ASSERT_FLOAT_EQ(u->transform().Position().y, RADIUS);
}

TEST_F(PushResolution, ACrowdAcrossTheLaneNeverHeapsOrPassesTheWall) {
    MakeLane();
    // The side walls' inner faces are at x = -3.5 and 3.5, which leaves the centres -3 to 3, the
    // same range the units are scattered over.
    MakeBox({-4.0f, 1.5f, -100.0f}, {1.0f, 3.0f, 400.0f});
    MakeBox({4.0f, 1.5f, -100.0f}, {1.0f, 3.0f, 400.0f});
    Random::InitState(7);
    // Rows only 0.4 apart are closer than a diameter, so some units may overlap from the start and
    // have to be separated while they walk.
    for (int i = 0; i < 200; ++i) MakeUnit(Random::Range(-3.0f, 3.0f), WALL_FACE - 1.0f - static_cast<float>(i) * 0.4f);
    for (int round = 0; round < 20; ++round) {
        Walk(50, 0.05f);
        // Checked every 50 frames and not just at the end, so a unit that slips past the wall on
        // the way is noticed.
        ASSERT_LE(MaxZ(), FRONT_LIMIT) << "round " << round;
    }
    // A pressed crowd may stay slightly squeezed: centres 0.9 apart are accepted where a full
    // diameter is 1.0.
    EXPECT_GT(MinPairwiseDistance(), 2 * RADIUS * 0.9f);
    for (GameObject* u : units) ASSERT_LE(std::abs(u->transform().Position().x), 3.0f + 1e-4f);
}

TEST_F(PushResolution, AnAdvancingKinematicWallDrivesTheQueueBack) {
    GameObject* wall = MakeBox({0.0f, 1.5f, WALL_Z}, {10.0f, 3.0f, 1.0f}, true);
    for (int i = 0; i < 50; ++i) MakeUnit(0.0f, WALL_FACE - 1.0f - static_cast<float>(i) * 1.2f);
    for (int f = 0; f < 400; ++f) {
        // The wall moves before the units walk, so one step has to resolve both motions, a closing
        // of 0.08 per frame. Over 400 frames the wall goes from z = 10 to -2, which leaves the
        // front unit at -3 and the fiftieth at -52, behind its start at -50.3.
        wall->transform().SetPosition(wall->transform().Position() - glm::vec3(0, 0, 0.03f));
        Walk(1, 0.05f);
        ASSERT_LE(MaxZ(), wall->transform().Position().z - 0.5f - RADIUS + 1e-4f) << "frame " << f;
    }
    EXPECT_GT(MinPairwiseDistance(), 2 * RADIUS - 1e-3f);
}

struct SplitCase {
    RigidbodyConstraints a;
    RigidbodyConstraints b;
    float expectedA;
    float expectedB;
};

// Takes only the parameter interface, because TestWithParam would bring in a second Test base
// beside the fixture's own.
class PushSplit : public PushResolution, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(PushSplit, OverlapIsSharedUnlessOneBodyIsFrozenOnThatAxis) {
    GameObject* a = MakeUnit(0.0f, 0.0f, GetParam().a);
    GameObject* b = MakeUnit(0.0f, 0.6f, GetParam().b);
    // A single step must resolve the whole overlap, since the expected positions are exact to
    // 1e-5.
    Physics::Step();
    EXPECT_NEAR(a->transform().Position().z, GetParam().expectedA, 1e-5f);
    EXPECT_NEAR(b->transform().Position().z, GetParam().expectedB, 1e-5f);
}

constexpr auto FREE = RigidbodyConstraints::None;
constexpr auto FROZEN_Z = RigidbodyConstraints::FreezePositionZ;

// Centres 0.6 apart with radii adding up to 1.0 overlap by 0.4. Two free bodies take 0.2 each,
// giving -0.2 and 0.8; with the first frozen the second takes all 0.4 and ends at 1.0; with both
// frozen nothing moves and the overlap stays.
INSTANTIATE_TEST_SUITE_P(Constraints, PushSplit,
                         ::testing::Values(SplitCase{FREE, FREE, -0.2f, 0.8f}, SplitCase{FROZEN_Z, FREE, 0.0f, 1.0f},
                                           SplitCase{FROZEN_Z, FROZEN_Z, 0.0f, 0.6f}));

// A unit that is not one plain sphere: the separation meets its shapes one
// by one and must carry all of them with the body.
struct OddBody {
    const char* name;
    // How far its solid shapes reach behind and ahead of its position along z.
    float back;
    float front;
    // A plain function pointer, so the lambdas given for it must capture nothing and get the scene
    // and unit as arguments.
    void (*build)(Scene& scene, GameObject& unit);
};

// Googletest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const OddBody& body, std::ostream* out) { *out << body.name; }

class PushOddBody : public PushResolution, public ::testing::WithParamInterface<OddBody> {};

TEST_P(PushOddBody, QueuesInLineWithSpheresAndStaysOutOfTheWall) {
    MakeLane();
    constexpr int COUNT = 12;
    constexpr int ODD = 3;
    // Each unit's reach along z, a plain sphere's unless the odd one overwrites it below.
    std::vector<float> back(COUNT, RADIUS), front(COUNT, RADIUS);
    for (int i = 0; i < COUNT; ++i) {
        const float z = WALL_FACE - 2.0f - static_cast<float>(i) * 2.5f;
        if (i != ODD) {
            MakeUnit(0.0f, z);
            continue;
        }
        GameObject* odd = scene.CreateGameObject("Odd");
        odd->transform().SetPosition({0.0f, RADIUS, z});
        GetParam().build(scene, *odd);
        odd->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezePositionY;
        // Pushed by hand at its place in the order, since MakeUnit is skipped for it; units[i],
        // back[i] and front[i] must speak of the same unit.
        units.push_back(odd);
        back[i] = GetParam().back;
        front[i] = GetParam().front;
    }
    Walk(600, 0.1f);

    // Unit i stands i places behind the front one.
    for (int i = 0; i < COUNT; ++i) ASSERT_FLOAT_EQ(units[i]->transform().Position().y, RADIUS) << "unit " << i;
    EXPECT_LE(units[0]->transform().Position().z + front[0], WALL_FACE + 1e-4f);
    for (int i = 1; i < COUNT; ++i) {
        // The rear edge of the unit ahead minus the front edge of this one, so zero means touching
        // whatever the shapes. With TwoSpheres the odd unit stands 0.5 + 1.0 = 1.5 behind the one
        // ahead.
        const float gap = (units[i - 1]->transform().Position().z - back[i - 1]) -
                          (units[i]->transform().Position().z + front[i]);
        ASSERT_NEAR(gap, 0.0f, 1e-3f) << "behind unit " << i - 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PushOddBody,
    ::testing::Values(
        OddBody{"Box", 0.5f, 0.5f,
                [](Scene&, GameObject& unit) { unit.AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f)); }},
        OddBody{"TwoSpheres", RADIUS, 0.6f + 0.4f,
                [](Scene& scene, GameObject& unit) {
                    unit.AddComponent<SphereCollider>(glm::vec3(0.0f), RADIUS);
                    // The nose sits on a child object, so the separation must treat it as part of
                    // the parent's body. It reaches 0.6 + 0.4 = 1.0 ahead, beyond the main
                    // sphere's 0.5.
                    GameObject* nose = scene.CreateGameObject("Nose", &unit.transform());
                    nose->transform().SetLocalPosition({0.0f, 0.0f, 0.6f});
                    nose->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.4f);
                }},
        OddBody{"SphereAndTrigger", RADIUS, RADIUS,
                [](Scene&, GameObject& unit) {
                    unit.AddComponent<SphereCollider>(glm::vec3(0.0f), RADIUS);
                    // The trigger reaches 2.0 but must not hold neighbours off, so the expected
                    // reach stays that of the solid sphere.
                    unit.AddComponent<SphereCollider>(glm::vec3(0.0f), 2.0f)->isTrigger = true;
                }}),
    [](const ::testing::TestParamInfo<OddBody>& info) { return std::string(info.param.name); });

TEST_F(PushResolution, KinematicAndStaticCollidersNeverGiveWay) {
    GameObject* post = MakeBox({0.0f, RADIUS, 0.0f}, glm::vec3(1.0f), true);
    GameObject* unit = MakeUnit(0.0f, 0.7f);
    Physics::Step();
    EXPECT_FLOAT_EQ(post->transform().Position().z, 0.0f);
    // The post's face is at 0.5 and the unit reaches back to 0.2, so the unit takes the whole 0.3
    // and ends at 1.0.
    EXPECT_NEAR(unit->transform().Position().z, 1.0f, 1e-5f);
}

}  // namespace

// Spawned on one point in one frame, a crowd opens out instead of staying
// heaped, and no body is flung across the field on the way.
TEST_F(PushResolution, ABurstOnOnePointSpreadsApartWithinTwoSeconds) {
    MakeBox({0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    // All centres coincide, so no pair has a direction between its centres to be pushed along.
    for (int i = 0; i < 300; ++i) MakeUnit(1.0f, -2.0f);
    float furthest = 0.0f;
    for (int step = 0; step < 120; ++step) {
        // Taken anew before each step, so furthest is the longest move in any single step and not
        // the way travelled in all.
        std::vector<glm::vec3> before;
        for (GameObject* u : units) before.push_back(u->transform().Position());
        Physics::Step();
        for (std::size_t i = 0; i < units.size(); ++i) {
            furthest = std::max(furthest, glm::distance(before[i], units[i]->transform().Position()));
        }
    }
    EXPECT_GT(MinPairwiseDistance(), 2 * RADIUS - Physics::ContactOffset());
    EXPECT_LE(furthest, RADIUS) << "no body moves more than its radius in one step";
    for (GameObject* u : units) ASSERT_FLOAT_EQ(u->transform().Position().y, RADIUS);
}

// A pile spreads and its bodies are then held back for a while; a body's
// trigger notices must follow where it stands after every step, including
// the steps where the spreading or the holding back moved it.
TEST_F(PushResolution, ASpreadingBurstHearsATriggerExactlyWhileItsBodiesTouchIt) {
    MakeBox({0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    GameObject* strip = scene.CreateGameObject("Strip");
    strip->transform().SetPosition({0.0f, RADIUS, -2.0f});
    BoxCollider* trigger = strip->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(40.0f, 2.0f, 0.2f));
    trigger->isTrigger = true;
    std::vector<Vosk::Tests::ContactRecorder*> heard;
    // Recorders are added in the order the units are made, so heard[i] belongs to units[i].
    for (int i = 0; i < 300; ++i) heard.push_back(MakeUnit(1.0f, -3.0f)->AddComponent<Vosk::Tests::ContactRecorder>());
    // False is the true start: the units reach from z = -3.5 to -2.5, and the strip's near face is
    // at -2.1.
    std::vector<bool> inside(units.size(), false);
    int wrong = 0;
    for (int step = 0; step < 240; ++step) {
        Physics::Step();
        for (std::size_t i = 0; i < units.size(); ++i) {
            // Notices are applied in order, so if a body enters and leaves within one step, the
            // last one decides.
            for (const std::string& notice : heard[i]->Take()) {
                if (notice == "enter Strip") inside[i] = true;
                if (notice == "exit Strip") inside[i] = false;
            }
            const glm::vec3 center = units[i]->transform().Position();
            // Worked out from the positions after the step, independently of the notices it is
            // compared with.
            const bool touches = glm::distance(trigger->ClosestPoint(center), center) <= RADIUS;
            wrong += inside[i] != touches ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "body-steps whose notices disagree with where the body stands";
}

// The pair search keeps its cells in one dense block while the world is
// compact and hashes them once something stands far off; the crowd must come
// out the same either way, to the last bit.
TEST_F(PushResolution, ACrowdSettlesAlikeWhetherTheWorldIsCompactOrStrewn) {
    // Runs twice in the same scene, so it must clear away everything it made before it returns.
    // Seeding inside it gives both runs the same starting places.
    const auto settle = [this](bool farOff) {
        MakeLane();
        Random::InitState(7);
        for (int i = 0; i < 200; ++i) MakeUnit(Random::Range(-3.0f, 3.0f), WALL_FACE - 1.0f - static_cast<float>(i) * 0.4f);
        // Added after the lane and the crowd, so those are created in the same order in both runs.
        if (farOff) MakeBox({0.0f, 1.5f, 1.0e5f}, {1.0f, 1.0f, 1.0f}, true);
        Walk(300, 0.05f);
        std::vector<glm::vec3> positions;
        for (GameObject* u : units) positions.push_back(u->transform().Position());
        // The pointers are copied out first, so the loop does not walk the scene's own list while
        // objects are being destroyed.
        std::vector<GameObject*> all;
        for (const auto& object : scene.Objects()) all.push_back(object.get());
        for (GameObject* object : all) scene.Destroy(object);
        units.clear();
        Physics::Step();
        return positions;
    };
    const std::vector<glm::vec3> compact = settle(false);
    const std::vector<glm::vec3> strewn = settle(true);
    ASSERT_EQ(compact.size(), strewn.size());
    for (std::size_t i = 0; i < compact.size(); ++i) ASSERT_EQ(compact[i], strewn[i]) << "unit " << i;
}

// Bodies lost off the field (thrown to a position that is not a number, or
// beyond any cell) take no step down with them, and the bodies around the
// origin, on either side of a cell line, still meet and are pushed apart.
TEST_F(PushResolution, BodiesLostOffTheFieldLeaveTheOthersMeetingAsBefore) {
    MakeBox({0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    // Taken two by two: the first pair lies across x = 0, 0.6 apart, and the second across x = -4
    // and z = 4, about 0.28 apart.
    const std::vector<glm::vec2> overlapping{{-0.3f, -2.5f}, {0.3f, -2.5f}, {-4.1f, 3.9f}, {-3.9f, 4.1f}};
    for (const glm::vec2& at : overlapping) MakeUnit(at.x, at.y);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const glm::vec3& lost : {glm::vec3(nan, RADIUS, 0.0f), glm::vec3(3.0e12f, RADIUS, -3.0e12f),
                                  glm::vec3(-std::numeric_limits<float>::infinity(), RADIUS, 1.0f)}) {
        // Moved away before any step runs, so none of them ever meets the others at the origin.
        // They come after the overlapping units, which keeps indices 0 to 3 for the pairs checked
        // below.
        MakeUnit(0.0f, 0.0f)->transform().SetPosition(lost);
    }
    for (int step = 0; step < 3; ++step) Physics::Step();
    for (std::size_t i = 0; i < overlapping.size(); i += 2) {
        const float apart = glm::distance(units[i]->transform().Position(), units[i + 1]->transform().Position());
        EXPECT_NEAR(apart, 2 * RADIUS, 1e-3f) << "pair " << i / 2;
    }
}
