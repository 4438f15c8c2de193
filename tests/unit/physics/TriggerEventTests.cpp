/*
 * Checks which trigger and collision notices are sent, to whom and in what order. Gates are
 * trigger boxes, units are spheres with a Rigidbody, and both carry a ContactRecorder that lists
 * what they hear. A test places objects, runs Physics::Step and takes the recorded lines, which
 * also clears them for the next check. Switching off or destroying a partner sends its exit at
 * once, without waiting for a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "unit/physics/ContactRecorder.h"
#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/FrameLoop.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

using namespace Vosk::Engine;
using Vosk::Tests::ContactRecorder;
using Notices = std::vector<std::string>;

namespace {

class TriggerEvents : public ::testing::Test {
protected:
    Scene scene;

    GameObject* MakeGate(const std::string& name, const glm::vec3& position) {
        GameObject* gate = scene.CreateGameObject(name);
        gate->transform().SetPosition(position);
        // A size of 2 reaches 1 from the centre, so a unit of radius 0.5 on the z axis overlaps
        // the gate while its centre is less than 1.5 away.
        gate->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(2.0f))->isTrigger = true;
        gate->AddComponent<ContactRecorder>();
        return gate;
    }

    GameObject* MakeUnit(const std::string& name, const glm::vec3& position) {
        GameObject* unit = scene.CreateGameObject(name);
        unit->transform().SetPosition(position);
        unit->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
        unit->AddComponent<Rigidbody>();
        unit->AddComponent<ContactRecorder>();
        return unit;
    }

    // Dereferences the lookup directly, so the object must carry a ContactRecorder.
    static ContactRecorder& Heard(GameObject* object) { return *object->GetComponent<ContactRecorder>(); }
    static void MoveTo(GameObject* object, float z) { object->transform().SetPosition({0.0f, 0.0f, z}); }
};

TEST_F(TriggerEvents, EnterStayAndExitFollowTheOverlapOnBothSides) {
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    GameObject* unit = MakeUnit("Unit", {0, 0, -3});
    Physics::Step();
    EXPECT_TRUE(Heard(gate).Take().empty());

    // From -1.2 the sphere reaches to -0.7, past the gate's face at -1.
    MoveTo(unit, -1.2f);
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"enter Unit"});
    EXPECT_EQ(Heard(unit).Take(), Notices{"enter Gate"});

    // Two steps run without a Take between them, one at rest and one after a move inside the gate,
    // and each adds a stay.
    Physics::Step();
    MoveTo(unit, 0.5f);
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), (Notices{"stay Unit", "stay Unit"}));
    // Drops the unit's own stays so that the later check finds only the exit.
    Heard(unit).Take();

    MoveTo(unit, 3.0f);
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"exit Unit"});
    EXPECT_EQ(Heard(unit).Take(), Notices{"exit Gate"});
    EXPECT_FLOAT_EQ(unit->transform().Position().z, 3.0f) << "a trigger never pushes";

    Physics::Step();
    EXPECT_TRUE(Heard(gate).Take().empty());
}

TEST_F(TriggerEvents, PairsWithoutAnyRigidbodyStaySilent) {
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    GameObject* other = MakeGate("Other", {0, 0, 1});
    GameObject* wall = scene.CreateGameObject("Wall");
    wall->AddComponent<BoxCollider>();
    Physics::Step();
    EXPECT_TRUE(Heard(gate).Take().empty());
    EXPECT_TRUE(Heard(other).Take().empty());

    // Gate, Other and Wall all overlap one another, but only the pairs that include Other now have
    // a body. Other therefore hears both, while Gate still hears nothing of Wall.
    other->AddComponent<Rigidbody>()->isKinematic = true;
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"enter Other"});
    EXPECT_EQ(Heard(other).Take(), (Notices{"enter Gate", "enter Wall"}));
}

struct SwitchOffCase {
    const char* name;
    std::function<void(Scene&, GameObject*)> switchOff;
    std::function<void(GameObject*)> switchOn;  // empty when the unit is gone for good
};

class TriggerSwitchOff : public TriggerEvents, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(TriggerSwitchOff, EndsTheContactAtOnceAndLeavesNothingStale) {
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    GameObject* unit = MakeUnit("Unit", {0, 0, 0});
    Physics::Step();
    // Clears the enter, so the exit below has to stand alone.
    Heard(gate).Take();

    GetParam().switchOff(scene, unit);
    EXPECT_EQ(Heard(gate).Take(), Notices{"exit Unit"}) << "before any further step";
    // Releases whatever switchOff destroyed before stepping again. A contact wrongly kept would
    // show up as a stay or a second exit.
    scene.ReleaseDestroyed();
    Physics::Step();
    EXPECT_TRUE(Heard(gate).Take().empty());

    if (GetParam().switchOn) {
        GetParam().switchOn(unit);
        Physics::Step();
        EXPECT_EQ(Heard(gate).Take(), Notices{"enter Unit"});
    } else {
        // The old unit may no longer exist here, so a new one in the same place shows that the
        // gate still takes up contacts.
        MakeUnit("Next", {0, 0, 0});
        Physics::Step();
        EXPECT_EQ(Heard(gate).Take(), Notices{"enter Next"});
    }
}

// The last lambda turns each case's name into the test name's suffix, so the names must be unique
// and hold only letters, digits or underscores. The two destroying cases leave switchOn empty
// because nothing can be switched back on.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSwitchOff,
    ::testing::Values(
        SwitchOffCase{"Destroyed", [](Scene& s, GameObject* u) { s.Destroy(u); }, {}},
        SwitchOffCase{"Deactivated", [](Scene&, GameObject* u) { u->SetActive(false); },
                      [](GameObject* u) { u->SetActive(true); }},
        SwitchOffCase{"ColliderDisabled",
                      [](Scene&, GameObject* u) { u->GetComponent<Collider>()->SetEnabled(false); },
                      [](GameObject* u) { u->GetComponent<Collider>()->SetEnabled(true); }},
        SwitchOffCase{"ColliderDestroyed", [](Scene& s, GameObject* u) { s.Destroy(u->GetComponent<Collider>()); },
                      {}}),
    [](const ::testing::TestParamInfo<SwitchOffCase>& info) { return std::string(info.param.name); });

TEST_F(TriggerEvents, DestroyingTheTriggerTellsTheUnitsInside) {
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    GameObject* unit = MakeUnit("Unit", {0, 0, 0});
    Physics::Step();
    Heard(unit).Take();
    scene.Destroy(gate);
    // Read before ReleaseDestroyed and before any step, so the exit has to come from Destroy
    // itself.
    EXPECT_EQ(Heard(unit).Take(), Notices{"exit Gate"});
    scene.ReleaseDestroyed();
    Physics::Step();
    EXPECT_TRUE(Heard(unit).Take().empty());
}

TEST_F(TriggerEvents, ColliderOnAChildAlsoReportsToItsBodysObject) {
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    GameObject* root = scene.CreateGameObject("UnitRoot");
    root->AddComponent<Rigidbody>();
    root->AddComponent<ContactRecorder>();
    // The collider sits on the child and the Rigidbody on its parent. The gate hears one enter,
    // under the child's name, while child and parent each hear of the gate.
    GameObject* child = scene.CreateGameObject("UnitCollider", &root->transform());
    child->AddComponent<SphereCollider>();
    child->AddComponent<ContactRecorder>();
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"enter UnitCollider"});
    EXPECT_EQ(Heard(child).Take(), Notices{"enter Gate"});
    EXPECT_EQ(Heard(root).Take(), Notices{"enter Gate"});
}

TEST_F(TriggerEvents, RigidbodyAddedAfterTheColliderTakesItOver) {
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    GameObject* unit = scene.CreateGameObject("Unit");
    unit->AddComponent<SphereCollider>();
    Physics::Step();
    EXPECT_TRUE(Heard(gate).Take().empty());
    // The collider has already been through a step without a body. Adding one makes the overlap
    // that was there all along count as a new enter.
    unit->AddComponent<Rigidbody>();
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"enter Unit"});
}

TEST_F(TriggerEvents, NoticesOfOneStepArriveInTheOrderTheCollidersJoined) {
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    // The units lie at 0.5, -0.5 and 0, so sorting by position or distance would give a different
    // list from the order of creation.
    MakeUnit("A", {0, 0, 0.5f});
    MakeUnit("B", {0, 0, -0.5f});
    MakeUnit("C", {0, 0, 0});
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), (Notices{"enter A", "enter B", "enter C"}));
}

TEST_F(TriggerEvents, AHandlerSwitchingOffAColliderDropsItsQueuedNotices) {
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    MakeUnit("A", {0, 0, 0.5f});
    GameObject* b = MakeUnit("B", {0, 0, -0.5f});
    // Runs while the step is still handing out notices, after A's enter and before B's, which must
    // then be dropped. The next step sends a stay for A, not an enter, so the handler does not
    // touch the released B again.
    Heard(gate).onEnter = [&](Collider&) { scene.Destroy(b); };
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"enter A"}) << "B never entered, so it does not exit either";
    scene.ReleaseDestroyed();
    Physics::Step();
    EXPECT_EQ(Heard(gate).Take(), Notices{"stay A"});
}

TEST_F(TriggerEvents, NoticesComeAfterBodiesArePushedOutOfSolids) {
    GameObject* wall = scene.CreateGameObject("Wall");
    wall->transform().SetPosition({0, 0, 10});
    wall->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(10.0f, 2.0f, 1.0f));
    // Reached only by a unit held on the wall's face, not by one inside the wall.
    GameObject* strip = scene.CreateGameObject("Strip");
    strip->transform().SetPosition({0, 0, 8.3f});
    strip->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(10.0f, 2.0f, 0.6f))->isTrigger = true;
    // At 9.3 the sphere covers 8.8 to 9.8 and misses the strip, which ends at 8.6. Pushed off the
    // wall's face at 9.5, its centre goes to 9.0 and the sphere reaches 8.5, inside the strip.
    GameObject* unit = MakeUnit("Unit", {0, 0, 9.3f});
    float zWhenHeard = 0.0f;
    // The recorder calls onEnter for trigger enters only, so the wall's collision notice leaves
    // this value alone.
    Heard(unit).onEnter = [&](Collider&) { zWhenHeard = unit->transform().Position().z; };
    Physics::Step();
    EXPECT_EQ(Heard(unit).Take(), (Notices{"collision Wall", "enter Strip"}));
    EXPECT_NEAR(zWhenHeard, 9.0f, 1e-4f);
}

TEST_F(TriggerEvents, InstalledStepRunsInTheFrameBeforeUpdate) {
    struct Probe : Component {
        ContactRecorder* gate = nullptr;
        std::size_t heardBeforeUpdate = 0;
        // Counts what the gate has heard by the time Update runs. The pointer is not checked, so
        // it must be set before the first frame.
        void Update() override { heardBeforeUpdate = gate->notices.size(); }
    };
    GameObject* gate = MakeGate("Gate", {0, 0, 0});
    MakeUnit("Unit", {0, 0, 0});
    Probe* probe = scene.CreateGameObject("Probe")->AddComponent<Probe>();
    probe->gate = &Heard(gate);
    Physics::Install();
    HeadlessBackend backend;
    FrameLoop::RunFrame(scene, backend);
    EXPECT_EQ(probe->heardBeforeUpdate, 1u);
    // The step is held by FrameLoop, not by this scene, so it is cleared to keep it from running
    // in later tests.
    FrameLoop::SetPhysicsStep(nullptr);
}

}  // namespace
