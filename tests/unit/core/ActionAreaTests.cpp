/*
 * Checks how an ActionArea passes visitors on to its listeners, grows its scaler view and switches
 * its sprite. The fixture builds the area at the origin, and Enter and Leave move a visitor and
 * then step the physics. Listener callbacks write into the shared list heard, whose order the
 * tests compare. The growth runs on VoskRoutineRunner, so it advances only when a test calls Tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ActionAreas/ActionArea.h"
#include "core/ActionAreas/IActionAreaTriggerer.h"
#include "core/ActionAreas/ScalerView.h"
#include "core/ActionAreas/Tags.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"
#include "vosk/engine/SpriteRenderer.h"

using namespace Vosk::Engine;
using namespace Vosk::Core::Runtime;

namespace {

// The handlers do nothing: the class is there so that a visitor has a triggerer which the area can
// pass to its listeners.
class Walker : public Component, public IActionAreaTriggerer {
public:
    void HandleAreaCenterEntered(Object*) override {}
    void HandleAreaCenterExited(Object*) override {}
    void HandleAreaEntered(Object*) override {}
};

// An area at the origin with a scaler view and a sprite, and visitors that walk in and out.
class ActionAreas : public ::testing::Test {
protected:
    // The area is added between BeginBuild and EndBuild and given its scaler and sprite there, so
    // both references are in place when the build ends. The scaler sits on a child at scale 2, so
    // that growth relative to its own scale can be told from growth to a fixed size.
    ActionAreas() {
        VoskRoutineRunner::Init();
        GameObject* object = scene.CreateGameObject("Area");
        object->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(2.0f))->isTrigger = true;
        GameObject* scaled = scene.CreateGameObject("Scaled", &object->transform());
        scaled->transform().SetLocalScale(glm::vec3(2.0f));
        scaler = scaled->AddComponent<ScalerView>();
        sprite = object->AddComponent<SpriteRenderer>();
        scene.BeginBuild();
        area = object->AddComponent<ActionArea>();
        area->SetSceneReferences(scaler, sprite);
        scene.EndBuild();
    }

    // A visitor starts at z = -5 with a radius of 0.5, clear of the area, so nothing is heard
    // until Enter. Passing false for withTriggerer gives one that collides but has no triggerer.
    GameObject* Visitor(const std::string& tag, bool withTriggerer = true) {
        GameObject* visitor = scene.CreateGameObject(tag + "Visitor");
        visitor->SetTag(tag);
        visitor->transform().SetPosition({0.0f, 0.0f, -5.0f});
        visitor->AddComponent<SphereCollider>(glm::vec3(0.0f), 0.5f);
        visitor->AddComponent<Rigidbody>();
        if (withTriggerer) visitor->AddComponent<Walker>();
        return visitor;
    }
    void Enter(GameObject* visitor) { MoveTo(visitor, 0.0f); }
    void Leave(GameObject* visitor) { MoveTo(visitor, -5.0f); }
    // The step belongs to the move: callers look at heard straight afterwards without stepping the
    // physics themselves.
    void MoveTo(GameObject* visitor, float z) {
        visitor->transform().SetPosition({0.0f, 0.0f, z});
        Physics::Step();
    }
    // The callbacks take name by copy because they run long after this function has returned, and
    // this because they append to the fixture's list.
    ActionAreaTrigger Listener(const std::string& tag, const std::string& name) {
        return {tag, [this, name](IActionAreaTriggerer* t) { heard.push_back(name + " in " + Who(t)); },
                [this, name](IActionAreaTriggerer* t) { heard.push_back(name + " out " + Who(t)); }};
    }
    // The triggerer must be a Walker, the one kind that Visitor adds, since the cast result is
    // used without a check.
    static std::string Who(IActionAreaTriggerer* triggerer) {
        return dynamic_cast<Walker*>(triggerer)->gameObject().Name();
    }

    // Before the scene: tearing the scene down still tells the listeners who leaves.
    std::vector<std::string> heard;
    Scene scene;
    ScalerView* scaler = nullptr;
    SpriteRenderer* sprite = nullptr;
    ActionArea* area = nullptr;
};

}  // namespace

// The list is walked from the back, so "last" hears before "first" both on the way in and on the
// way out. The enemy listener is passed over because of its tag, and the entry with two null
// callbacks has the right tag but must be skipped without being called.
TEST_F(ActionAreas, ListenersOfTheVisitorsTagHearItComeAndGoFromTheLastListenerToTheFirst) {
    area->TriggerListeners = {Listener(Tags::PLAYER, "first"), Listener(Tags::ENEMY, "enemies"),
                              {Tags::PLAYER, nullptr, nullptr}, Listener(Tags::PLAYER, "last")};
    Physics::Step();
    GameObject* player = Visitor(Tags::PLAYER);
    Enter(player);
    Leave(player);

    EXPECT_EQ(heard, (std::vector<std::string>{"last in PlayerVisitor", "first in PlayerVisitor",
                                               "last out PlayerVisitor", "first out PlayerVisitor"}));
}

TEST_F(ActionAreas, AVisitorWithoutATriggererIsNotPassedOn) {
    area->TriggerListeners = {Listener(Tags::PLAYER, "listener")};
    Enter(Visitor(Tags::PLAYER, false));
    EXPECT_TRUE(heard.empty());
}

// The self-removing entry is last, so the backward walk reaches it first. After its pop_back the
// list has one entry left, and the walk must still arrive at index 0 and tell "stays".
TEST_F(ActionAreas, AListenerMayLeaveTheListWhileItIsTold) {
    area->TriggerListeners = {Listener(Tags::PLAYER, "stays"),
                              {Tags::PLAYER, [this](IActionAreaTriggerer*) { area->TriggerListeners.pop_back(); }, nullptr}};
    Enter(Visitor(Tags::PLAYER));
    EXPECT_EQ(heard, std::vector<std::string>{"stays in PlayerVisitor"});
    EXPECT_EQ(area->TriggerListeners.size(), 1u);
}

TEST_F(ActionAreas, ThePlayerGrowsTheScalerViewOverAFifthOfASecondAndItIsBackAtOnceWhenItLeaves) {
    GameObject* player = Visitor(Tags::PLAYER);
    Enter(player);
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_NEAR(scaler->transform().LocalScale().x, 2.2f, 1e-5f);
    for (int i = 0; i < 3; ++i) VoskRoutineRunner::Tick(0.1f);
    EXPECT_NEAR(scaler->transform().LocalScale().x, 2.4f, 1e-5f);

    // One tick of 0.01 s is enough to be back at 2.0, so leaving does not play the growth
    // backwards over time.
    Leave(player);
    VoskRoutineRunner::Tick(0.01f);
    EXPECT_NEAR(scaler->transform().LocalScale().x, 2.0f, 1e-5f);
}

TEST_F(ActionAreas, OtherTagsLeaveTheScalerViewAlone) {
    for (const char* tag : {Tags::ENEMY, Tags::FAKE_PLAYER}) {
        GameObject* visitor = Visitor(tag);
        Enter(visitor);
        // 0.3 s is longer than the whole growth, so a wrongly started one would show here.
        VoskRoutineRunner::Tick(0.3f);
        EXPECT_EQ(scaler->transform().LocalScale(), glm::vec3(2.0f)) << tag;
        Leave(visitor);
    }
}

TEST_F(ActionAreas, VisibilitySwitchesTheSpriteAndActiveTheWholeArea) {
    area->ToggleVisibility(false);
    EXPECT_FALSE(sprite->Enabled());
    area->ToggleVisibility(true);
    EXPECT_TRUE(sprite->Enabled());
    area->SetActive(false);
    EXPECT_FALSE(area->gameObject().ActiveSelf());
    area->SetActive(true);
    EXPECT_TRUE(area->gameObject().ActiveSelf());
}
