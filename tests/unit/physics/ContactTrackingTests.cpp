#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "unit/physics/ContactRecorder.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Rigidbody.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

using namespace Vosk::Engine;
using Vosk::Tests::ContactRecorder;
using Notices = std::vector<std::string>;

namespace {

constexpr float HOPPER_RADIUS = 0.5f;
// Centres on this grid lie at least 5 mm from touching and from the contact
// offset, so the model below and the physics step never disagree on a rounding.
constexpr float HOPPER_GRID = 0.3f;

// What each collider should hear, worked out pair by pair from where the
// colliders stand: the physics step gets it from contacts it carries over.
class ContactModel {
public:
    struct Pair {
        bool touching = false;
        bool trigger = false;
    };

    std::map<std::pair<int, int>, Pair> last;

    explicit ContactModel(std::size_t colliders) : heard(colliders) {}

    // Heard since the last step.
    std::vector<Notices> heard;

    // A collider switched off ends its trigger contacts at once.
    void Leave(int leaving) {
        for (auto& [pair, state] : last) {
            if (pair.first != leaving && pair.second != leaving) continue;
            if (state.touching && state.trigger) Tell(pair.first, pair.second, "exit");
            state = {};
        }
    }

    std::vector<Notices> Step(const std::vector<glm::vec3>& centres, const std::vector<bool>& triggers,
                              const std::vector<bool>& enabled, float contactOffset) {
        for (int i = 0; i < static_cast<int>(centres.size()); ++i) {
            for (int j = i + 1; j < static_cast<int>(centres.size()); ++j) {
                const bool trigger = triggers[static_cast<std::size_t>(i)] || triggers[static_cast<std::size_t>(j)];
                const float gap = glm::length(centres[static_cast<std::size_t>(j)] - centres[static_cast<std::size_t>(i)]) -
                                  HOPPER_RADIUS - HOPPER_RADIUS;
                const bool present = enabled[static_cast<std::size_t>(i)] && enabled[static_cast<std::size_t>(j)];
                const Pair now{present && gap <= (trigger ? 0.0f : contactOffset), trigger};
                const Pair before = last[{i, j}];
                const bool wasInTrigger = before.touching && before.trigger;
                const char* notice = nullptr;
                if (now.touching && trigger) notice = wasInTrigger ? "stay" : "enter";
                if (now.touching && !trigger && !(before.touching && !before.trigger)) notice = "collision";
                if (notice) Tell(i, j, notice);
                if (wasInTrigger && !(now.touching && trigger)) Tell(i, j, "exit");
                last[{i, j}] = now;
            }
        }
        std::vector<Notices> step(heard.size());
        step.swap(heard);
        for (Notices& notices : step) std::sort(notices.begin(), notices.end());
        return step;
    }

private:
    void Tell(int i, int j, const char* notice) {
        heard[static_cast<std::size_t>(i)].push_back(std::string(notice) + " " + std::to_string(j));
        heard[static_cast<std::size_t>(j)].push_back(std::string(notice) + " " + std::to_string(i));
    }
};

// Colliders hopping about a small field, switching between trigger and solid
// and off and on again, so contacts begin, carry on and end in a different
// order every step. With `deafShare`, that share of them starts with nobody
// listening and is given a listener at some step, from which on it must hear
// what it would have heard had it listened all along.
void HopAbout(unsigned seed, float deafShare) {
    Scene scene;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> cell(0, 11);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    constexpr int COLLIDERS = 40;
    std::vector<GameObject*> objects;
    std::vector<SphereCollider*> colliders;
    std::vector<glm::vec3> centres;
    std::vector<bool> triggers;
    std::vector<bool> enabled(COLLIDERS, true);
    for (int i = 0; i < COLLIDERS; ++i) {
        GameObject* object = scene.CreateGameObject(std::to_string(i));
        colliders.push_back(object->AddComponent<SphereCollider>(glm::vec3(0.0f), HOPPER_RADIUS));
        // Kinematic bodies pair with each other and are never pushed, so they stay where the model puts them.
        object->AddComponent<Rigidbody>()->isKinematic = true;
        if (chance(random) >= deafShare) object->AddComponent<ContactRecorder>();
        objects.push_back(object);
        centres.emplace_back(HOPPER_GRID * static_cast<float>(cell(random)), 0.0f, HOPPER_GRID * static_cast<float>(cell(random)));
        triggers.push_back(false);
    }
    ContactModel model(COLLIDERS);
    const float contactOffset = Physics::ContactOffset();
    for (int step = 0; step < 300; ++step) {
        for (GameObject* object : objects) {
            if (!object->GetComponent<ContactRecorder>() && chance(random) < 0.02f) {
                object->AddComponent<ContactRecorder>();
            }
        }
        for (int i = 0; i < COLLIDERS; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (chance(random) < 0.3f) {
                centres[k] = {HOPPER_GRID * static_cast<float>(cell(random)), 0.0f, HOPPER_GRID * static_cast<float>(cell(random))};
            }
            if (chance(random) < 0.05f) triggers[k] = !triggers[k];
            objects[k]->transform().SetPosition(centres[k]);
            colliders[k]->isTrigger = triggers[k];
            if (chance(random) < 0.03f) {
                enabled[k] = !enabled[k];
                colliders[k]->SetEnabled(enabled[k]);
                if (!enabled[k]) model.Leave(i);
            } else if (enabled[k] && chance(random) < 0.03f) {
                // Off and on between two steps: what it touched before is all new again.
                colliders[k]->SetEnabled(false);
                colliders[k]->SetEnabled(true);
                model.Leave(i);
            }
        }
        Physics::Step();
        const std::vector<Notices> expected = model.Step(centres, triggers, enabled, contactOffset);
        for (int i = 0; i < COLLIDERS; ++i) {
            ContactRecorder* recorder = objects[static_cast<std::size_t>(i)]->GetComponent<ContactRecorder>();
            if (!recorder) continue;
            Notices heard = recorder->Take();
            std::sort(heard.begin(), heard.end());
            ASSERT_EQ(heard, expected[static_cast<std::size_t>(i)]) << "collider " << i << " at step " << step;
        }
    }
}

TEST(ContactTracking, EveryNoticeFollowsWhatTouchedInThisStepAndTheLast) { HopAbout(7, 0.0f); }

TEST(ContactTracking, AListenerAddedBetweenStepsHearsAsIfItHadListenedAllAlong) {
    for (const unsigned seed : {7u, 11u, 23u}) {
        SCOPED_TRACE(seed);
        HopAbout(seed, 0.6f);
    }
}

GameObject* MakeKinematic(Scene& scene, const std::string& name, const glm::vec3& position, bool trigger) {
    GameObject* object = scene.CreateGameObject(name);
    object->transform().SetPosition(position);
    object->AddComponent<SphereCollider>(glm::vec3(0.0f), HOPPER_RADIUS)->isTrigger = trigger;
    object->AddComponent<Rigidbody>()->isKinematic = true;
    return object;
}

// Objects where no component heard a kind of notice are skipped for it; a
// component added, before a step or by a hook in the middle of one, must
// hear what comes next.
TEST(ContactTracking, AComponentAddedToAnObjectThatHeardNothingHearsWhatComesNext) {
    Scene scene;
    GameObject* a = MakeKinematic(scene, "A", {0, 0, 0}, false);
    GameObject* b = MakeKinematic(scene, "B", {0.8f, 0, 0}, false);
    Physics::Step();
    b->transform().SetPosition({5, 0, 0});
    Physics::Step();
    ContactRecorder* late = a->AddComponent<ContactRecorder>();
    b->transform().SetPosition({0.8f, 0, 0});
    Physics::Step();
    EXPECT_EQ(late->Take(), Notices{"collision B"});

    // The gate joined before the unit, so it is told of their meeting first.
    GameObject* gate = MakeKinematic(scene, "Gate", {20, 0, 0}, true);
    GameObject* unit = MakeKinematic(scene, "Unit", {10, 0, 0}, false);
    GameObject* first = MakeKinematic(scene, "First", {10.8f, 0, 0}, true);
    Physics::Step();
    first->transform().SetPosition({30, 0, 0});
    Physics::Step();
    ContactRecorder* unitHeard = nullptr;
    gate->AddComponent<ContactRecorder>()->onEnter = [&](Collider& other) {
        if (&other.gameObject() == unit) unitHeard = unit->AddComponent<ContactRecorder>();
    };
    gate->transform().SetPosition({10.8f, 0, 0});
    Physics::Step();
    ASSERT_NE(unitHeard, nullptr);
    EXPECT_EQ(unitHeard->Take(), Notices{"enter Gate"});
}

// Two units nobody listens to, pushing against each other, and a gate that
// gives one of them a listener when it meets it: the listener hears of the
// units' meeting in that same step if their meeting is new and comes after
// the gate's.
TEST(ContactTracking, AListenerAddedDuringADeliveryHearsTheCollisionsStillToCome) {
    // What the units did in the step before the gate came.
    enum class Before { Apart, MetAsFollowed, MetUnheard };
    struct Case {
        const char* name;
        bool unitsFirst;  // joined the world before the gate, so told of first
        Before before;
        Notices expected;
    };
    const Case cases[] = {
        {"new meeting after the gate's", false, Before::Apart, {"collision Other", "enter Gate"}},
        {"meeting followed in the last step", false, Before::MetAsFollowed, {"enter Gate"}},
        {"meeting nobody heard in the last step", false, Before::MetUnheard, {"enter Gate"}},
        // The unit is told of the gate before the gate adds the listener.
        {"new meeting told before the gate's", true, Before::Apart, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        GameObject* gate = c.unitsFirst ? nullptr : MakeKinematic(scene, "Gate", {30, 0, 0}, true);
        GameObject* other = MakeKinematic(scene, "Other", {10.8f, 0, 0}, false);
        GameObject* unit = MakeKinematic(scene, "Unit", {10, 0, 0}, false);
        if (!gate) gate = MakeKinematic(scene, "Gate", {30, 0, 0}, true);
        // The units' first meeting finds nobody listening on either.
        Physics::Step();
        if (c.before == Before::MetUnheard) Physics::Step();
        if (c.before == Before::Apart) {
            other->transform().SetPosition({20, 0, 0});
            Physics::Step();
            other->transform().SetPosition({10.8f, 0, 0});
        }
        ContactRecorder* unitHeard = nullptr;
        gate->AddComponent<ContactRecorder>()->onEnter = [&](Collider& arriving) {
            if (&arriving.gameObject() == unit) unitHeard = unit->AddComponent<ContactRecorder>();
        };
        gate->transform().SetPosition({9.2f, 0, 0});
        Physics::Step();
        ASSERT_NE(unitHeard, nullptr);
        Notices heard = unitHeard->Take();
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, c.expected);
    }
}

// A collider on a child tells its body's object too, so the pair is heard
// while that object listens, however silent the child; and a body that comes
// to the child in the middle of a delivery brings its object's listener to
// the meetings still to be told.
TEST(ContactTracking, ACollidersBodyHearsForIt) {
    for (const bool bodyAddedByTheGate : {false, true}) {
        SCOPED_TRACE(bodyAddedByTheGate);
        Scene scene;
        GameObject* gate = MakeKinematic(scene, "Gate", {30, 0, 0}, true);
        GameObject* holder = scene.CreateGameObject("Holder");
        holder->transform().SetPosition({10, 0, 0});
        GameObject* child = scene.CreateGameObject("Child");
        child->transform().SetParent(&holder->transform(), false);
        child->AddComponent<SphereCollider>(glm::vec3(0.0f), HOPPER_RADIUS);
        ContactRecorder* holderHeard = holder->AddComponent<ContactRecorder>();
        if (!bodyAddedByTheGate) holder->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* other = MakeKinematic(scene, "Other", {10.8f, 0, 0}, false);
        Physics::Step();
        EXPECT_EQ(holderHeard->Take(), bodyAddedByTheGate ? Notices{} : Notices{"collision Other"});
        other->transform().SetPosition({20, 0, 0});
        Physics::Step();
        other->transform().SetPosition({10.8f, 0, 0});
        if (bodyAddedByTheGate) {
            gate->AddComponent<ContactRecorder>()->onEnter = [&](Collider& arriving) {
                if (&arriving.gameObject() == child) holder->AddComponent<Rigidbody>()->isKinematic = true;
            };
            gate->transform().SetPosition({9.2f, 0, 0});
        }
        Physics::Step();
        Notices heard = holderHeard->Take();
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, bodyAddedByTheGate ? (Notices{"collision Other", "enter Gate"}) : Notices{"collision Other"});
    }
}

// A switched-off component still hears its object's contacts, so it can
// switch itself on when something arrives; it is no reason to skip the object.
TEST(ContactTracking, ASwitchedOffComponentStillHearsItsObjectsContacts) {
    Scene scene;
    GameObject* a = MakeKinematic(scene, "A", {0, 0, 0}, false);
    ContactRecorder* off = a->AddComponent<ContactRecorder>();
    off->SetEnabled(false);
    MakeKinematic(scene, "B", {0.8f, 0, 0}, false);
    MakeKinematic(scene, "Gate", {-0.8f, 0, 0}, true);
    Physics::Step();
    Notices heard = off->Take();
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Notices{"collision B", "enter Gate"}));
    Physics::Step();
    EXPECT_EQ(off->Take(), Notices{"stay Gate"});
}

}  // namespace
