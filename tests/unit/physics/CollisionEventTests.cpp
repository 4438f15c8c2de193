#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "unit/physics/ContactRecorder.h"
#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

using namespace Vosk::Engine;
using Vosk::Tests::ContactRecorder;
using Notices = std::vector<std::string>;

namespace {

// Two layers apart from 0, the one that the helpers below use by default.
constexpr int UNITS = 8;
constexpr int WALLS = 9;

class CollisionEvents : public ::testing::Test {
protected:
    // The layer table outlives the case: a later case, the battle's among them, must
    // find every layer meeting every other again.
    ~CollisionEvents() override {
        Physics::IgnoreLayerCollision(UNITS, WALLS, false);
        Physics::IgnoreLayerCollision(UNITS, 0, false);
    }

    Scene scene;

    // The faces are at z -0.5 and 0.5. Without a Rigidbody the wall is a static solid that units
    // are pushed out of.
    GameObject* MakeWall(int layer = 0, bool kinematic = false) {
        GameObject* wall = scene.CreateGameObject("Wall");
        wall->SetLayer(layer);
        wall->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(10.0f, 2.0f, 1.0f));
        if (kinematic) wall->AddComponent<Rigidbody>()->isKinematic = true;
        wall->AddComponent<ContactRecorder>();
        return wall;
    }

    // A ball of radius 0.5 centred on x 0 and y 0, so against the wall's near face it comes to
    // rest at z -1.
    GameObject* MakeUnit(const std::string& name, float z, int layer = 0) {
        GameObject* unit = scene.CreateGameObject(name);
        unit->SetLayer(layer);
        unit->transform().SetPosition({0.0f, 0.0f, z});
        unit->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
        unit->AddComponent<Rigidbody>();
        unit->AddComponent<ContactRecorder>();
        return unit;
    }

    static ContactRecorder& Heard(GameObject* object) { return *object->GetComponent<ContactRecorder>(); }
    static float Z(GameObject* object) { return object->transform().Position().z; }
    // Moves the object by setting its position, so it may overlap something until the next step
    // resolves it.
    static void Nudge(GameObject* object, float dz) {
        object->transform().SetPosition(object->transform().Position() + glm::vec3(0.0f, 0.0f, dz));
    }
};

TEST_F(CollisionEvents, PressingOnASolidIsOneContactUntilTheBodiesPart) {
    GameObject* wall = MakeWall();
    GameObject* unit = MakeUnit("Unit", -1.2f);
    // The unit needs 0.2 to reach the wall, about four frames. In the remaining ones it is pressed
    // in and pushed back out, and none of that may count as a new contact.
    for (int frame = 0; frame < 20; ++frame) {
        Nudge(unit, 0.05f);
        Physics::Step();
    }
    EXPECT_NEAR(Z(unit), -1.0f, 1e-4f) << "held on the wall's face";
    EXPECT_EQ(Heard(unit).Take(), Notices{"collision Wall"});
    EXPECT_EQ(Heard(wall).Take(), Notices{"collision Unit"});

    // The step taken at a distance is what ends the contact; without it the return would only
    // continue the old one.
    Nudge(unit, -2.0f);
    Physics::Step();
    Nudge(unit, 2.0f);
    Physics::Step();
    EXPECT_EQ(Heard(unit).Take(), Notices{"collision Wall"});
}

TEST_F(CollisionEvents, TwoBodiesPressedTogetherMeetOnce) {
    GameObject* a = MakeUnit("A", 0.0f);
    GameObject* b = MakeUnit("B", 1.5f);
    // The gap between the centres shrinks by 0.2 a frame from 1.5, so the bodies meet in the third
    // frame and are held at a distance of 1 from then on.
    for (int frame = 0; frame < 10; ++frame) {
        Nudge(a, 0.1f);
        Nudge(b, -0.1f);
        Physics::Step();
    }
    EXPECT_NEAR(Z(b) - Z(a), 1.0f, 1e-4f);
    EXPECT_EQ(Heard(a).Take(), Notices{"collision B"});
    EXPECT_EQ(Heard(b).Take(), Notices{"collision A"});
}

// Thrown out of the wall well beyond the pair search's margin, the body lands
// against a body and inside a trigger it was nowhere near before the step:
// both contacts are heard in that same step, with a crowd elsewhere on the field.
TEST_F(CollisionEvents, ABodyThrownFarOutOfASolidMeetsWhatItLandsOn) {
    MakeWall();
    // The bystanders stand 2 apart from z 10 onwards, too far to touch each other or anything in
    // the test.
    for (int i = 0; i < 16; ++i) MakeUnit("Bystander", 10.0f + 2.0f * static_cast<float>(i));
    GameObject* standing = MakeUnit("Standing", -2.0f);
    GameObject* strip = scene.CreateGameObject("Strip");
    strip->transform().SetPosition({0.0f, 0.0f, -1.2f});
    strip->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(0.2f))->isTrigger = true;
    strip->AddComponent<ContactRecorder>();
    Physics::Step();
    // Discards whatever was heard so far, so that only the step with the throw counts.
    Heard(standing).Take();

    // At -0.3 the body overlaps the wall but neither the strip, which begins at -1.1, nor the body
    // at -2. Pushed out to -1, it covers the strip and just touches the standing body.
    GameObject* thrown = MakeUnit("Thrown", -0.3f);
    Physics::Step();
    EXPECT_NEAR(Z(thrown), -1.0f, 1e-4f);
    EXPECT_EQ(Heard(standing).Take(), Notices{"collision Thrown"});
    EXPECT_EQ(Heard(strip).Take(), Notices{"enter Thrown"});
    Notices thrownHeard = Heard(thrown).Take();
    // The order of notices within one step is not part of the test.
    std::sort(thrownHeard.begin(), thrownHeard.end());
    EXPECT_EQ(thrownHeard, (Notices{"collision Standing", "collision Wall", "enter Strip"}));
}

TEST_F(CollisionEvents, KinematicBodyMeetsStaticSolidsWithoutBeingPushed) {
    GameObject* side = MakeWall();
    GameObject* cannon = scene.CreateGameObject("Cannon");
    cannon->AddComponent<BoxCollider>();
    cannon->AddComponent<Rigidbody>()->isKinematic = true;
    cannon->AddComponent<ContactRecorder>();
    cannon->transform().SetPosition({0.0f, 0.0f, -2.0f});
    Physics::Step();
    cannon->transform().SetPosition({0.0f, 0.0f, -0.8f});
    Physics::Step();
    // A second step in the same place must not repeat the notice.
    Physics::Step();
    EXPECT_EQ(Heard(cannon).Take(), Notices{"collision Wall"});
    EXPECT_EQ(Heard(side).Take(), Notices{"collision Cannon"});
    // A kinematic body stays exactly where it was put, even while it overlaps a solid.
    EXPECT_FLOAT_EQ(Z(cannon), -0.8f);
}

TEST_F(CollisionEvents, IgnoredLayerPairsNeitherPushNorReport) {
    Physics::IgnoreLayerCollision(UNITS, WALLS);
    // Asked with the layers the other way round, since the setting belongs to the pair and not to
    // an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(WALLS, UNITS));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(UNITS, UNITS));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(WALLS, 0));

    GameObject* wall = MakeWall(WALLS);
    GameObject* ghost = MakeUnit("Ghost", -0.8f, UNITS);
    GameObject* solid = MakeUnit("Solid", -0.8f, 0);
    // Moved aside before the first step; at x 0 it would overlap the ghost, and these two layers
    // do collide.
    solid->transform().SetPosition({3.0f, 0.0f, -0.8f});
    Physics::Step();
    EXPECT_FLOAT_EQ(Z(ghost), -0.8f);
    EXPECT_NEAR(Z(solid), -1.0f, 1e-4f);
    EXPECT_EQ(Heard(wall).Take(), Notices{"collision Solid"});

    Physics::IgnoreLayerCollision(UNITS, WALLS, false);
    Physics::Step();
    EXPECT_NEAR(Z(ghost), -1.0f, 1e-4f);
    // Nothing was moved, so lifting the rule alone starts the contact. The solid body was touching
    // the wall already and is not reported again.
    EXPECT_EQ(Heard(wall).Take(), Notices{"collision Ghost"});
}

TEST_F(CollisionEvents, ChangingToAnIgnoredLayerEndsATriggerContact) {
    GameObject* gate = MakeWall();
    // As a trigger the wall lets the unit stand in its middle without pushing it out.
    gate->GetComponent<Collider>()->isTrigger = true;
    GameObject* unit = MakeUnit("Unit", 0.0f, UNITS);
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"enter Unit"});
    // The pair becomes ignored while the two still overlap, and that has to count as leaving.
    Physics::IgnoreLayerCollision(UNITS, 0);
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"exit Unit"});
    // The unit's new layer is not ignored against layer 0, so the same overlap begins again as a
    // new contact.
    unit->SetLayer(WALLS);
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"enter Unit"});
}

// The pairs found in one step are carried into the next: when colliders leave,
// the rest shift in the world's lists; bodies that edge closer keep theirs, a
// body that jumps has left every pair it had. Each must meet what it now touches.
TEST_F(CollisionEvents, AfterOthersLeaveAndBodiesMoveEachMeetsWhatItNowTouches) {
    // Balls 1 wide leave a gap of 0.15: close neighbours, but not touching.
    constexpr float SPACING = 1.15f;
    // Made out of order, so neighbours on the lane are not neighbours in the lists.
    std::vector<GameObject*> row(10);
    for (int i : {0, 5, 1, 6, 2, 7, 3, 8, 4, 9}) {
        row[static_cast<std::size_t>(i)] = MakeUnit("U" + std::to_string(i), SPACING * static_cast<float>(i));
    }
    // More units far off: every slot the lists named before the packing is
    // still taken after it, so a pair not carried along names two other units.
    for (int i = 0; i < 6; ++i) MakeUnit("Far", 100.0f + 3.0f * static_cast<float>(i));
    auto unit = [&](int i) { return row[static_cast<std::size_t>(i)]; };
    for (int frame = 0; frame < 3; ++frame) Physics::Step();
    for (int i : {0, 2, 4}) scene.Destroy(unit(i));
    // Releasing takes the three destroyed units out before the step, which then has to work with
    // the shifted lists.
    scene.ReleaseDestroyed();
    Physics::Step();
    // Nobody who is left has moved, so a notice here could only come from a pair that now names
    // the wrong units.
    for (int i : {1, 3, 5, 6, 7, 8, 9}) EXPECT_TRUE(Heard(unit(i)).Take().empty()) << i;

    // Together the two close in by 0.16, just more than the gap of 0.15, so they overlap by 0.01.
    Nudge(unit(6), 0.08f);
    Nudge(unit(7), -0.08f);
    // Lands 0.8 beside U3, inside the touching distance of 1, far from the neighbours it had
    // before.
    unit(9)->transform().SetPosition({0.8f, 0.0f, Z(unit(3))});
    GameObject* late = MakeUnit("Late", Z(unit(7)));
    // Created on top of U7 and moved aside before the step, so the contact is found at 0.8 beside
    // it.
    late->transform().SetPosition({0.8f, 0.0f, Z(unit(7))});
    Physics::Step();
    EXPECT_EQ(Heard(unit(6)).Take(), Notices{"collision U7"});
    Notices sevenHeard = Heard(unit(7)).Take();
    std::sort(sevenHeard.begin(), sevenHeard.end());
    EXPECT_EQ(sevenHeard, (Notices{"collision Late", "collision U6"}));
    EXPECT_EQ(Heard(unit(3)).Take(), Notices{"collision U9"});
    EXPECT_EQ(Heard(unit(9)).Take(), Notices{"collision U3"});
    EXPECT_EQ(Heard(late).Take(), Notices{"collision U7"});
    // U8 stays silent too: U9 has jumped away from one side and U7 has moved off on the other.
    for (int i : {1, 5, 8}) EXPECT_TRUE(Heard(unit(i)).Take().empty()) << i;
    const glm::vec3 apart = unit(9)->transform().Position() - unit(3)->transform().Position();
    EXPECT_NEAR(glm::length(apart), 1.0f, 1e-4f) << "pushed apart the step it landed";
}

}  // namespace
