/*
 * Checks what the ray and sphere queries of Physics report for colliders placed in a scene. The
 * tests build boxes and spheres, then query straight away without running a physics step. Hits are
 * compared by object name, which checks both the set of colliders found and their order in one go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/Physics.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

using namespace Vosk::Engine;

namespace {

constexpr int GROUND = 3;
constexpr int GATES = 4;

class PhysicsQueries : public ::testing::Test {
protected:
    Scene scene;

    // The box keeps its default size, whose faces lie 0.5 from the centre, so a box at z 3 is
    // first met at 2.5.
    Collider* MakeBox(const std::string& name, const glm::vec3& position, int layer = 0, bool trigger = false) {
        GameObject* object = scene.CreateGameObject(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        Collider* collider = object->AddComponent<BoxCollider>();
        collider->isTrigger = trigger;
        return collider;
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->gameObject().Name());
        return names;
    }
};

TEST_F(PhysicsQueries, RaycastFindsTheNearestHitAndRaycastAllListsThemInOrder) {
    MakeBox("Far", {0, 0, 9});
    MakeBox("Near", {0, 0, 3});
    GameObject* ball = scene.CreateGameObject("Ball");
    ball->transform().SetPosition({0, 0, 6});
    ball->AddComponent<SphereCollider>(glm::vec3(0), 1.0f);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    const auto nearest = Physics::Raycast(ray);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider->gameObject().Name(), "Near");
    EXPECT_FLOAT_EQ(nearest->distance, 2.5f);
    EXPECT_EQ(nearest->point, glm::vec3(0, 0, 2.5f));
    EXPECT_EQ(nearest->normal, glm::vec3(0, 0, -1));

    const auto all = Physics::RaycastAll(ray);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Near", "Ball", "Far"}));
    EXPECT_FLOAT_EQ(all[1].distance, 5.0f);
    // The ball of radius 1 around z 6 is met at 5, within the limit of 6. The far box, met at 8.5,
    // drops out.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 6.0f)), (std::vector<std::string>{"Near", "Ball"}));
}

TEST_F(PhysicsQueries, MasksTriggersAndStartingInsideDecideWhatARayMeets) {
    MakeBox("Gate", {0, 1, 5}, GATES, true);
    MakeBox("Ground", {0, 1, 8}, GROUND);
    const Ray down{{0, 1, 0}, {0, 0, 1}};
    EXPECT_EQ(Physics::Raycast(down)->collider->gameObject().Name(), "Gate");
    // Leaving triggers out lets the ray pass the gate, so the box behind it becomes the first hit.
    const auto solidOnly = Physics::Raycast(down, Physics::INFINITE_DISTANCE, Physics::ALL_LAYERS, false);
    EXPECT_EQ(solidOnly->collider->gameObject().Name(), "Ground");
    // The mask has one bit per layer: 1 << GROUND is 8, which leaves out the gate on layer 4.
    EXPECT_EQ(Physics::Raycast(down, Physics::INFINITE_DISTANCE, 1 << GROUND)->collider->gameObject().Name(), "Ground");
    EXPECT_FALSE(Physics::Raycast(down, Physics::INFINITE_DISTANCE, 1 << 7));
    // The gate's near face is at z 4.5, just past the limit of 4.
    EXPECT_FALSE(Physics::Raycast(down, 4.0f));
    EXPECT_EQ(Physics::Raycast({{0, 1, 5}, {0, 0, 1}})->collider->gameObject().Name(), "Ground")
        << "a ray starting inside the gate passes out of it unseen";
    EXPECT_FALSE(Physics::Raycast({{0, 1, 0}, {0, 0, 0}})) << "a ray without a direction meets nothing";
}

TEST_F(PhysicsQueries, QueriesSeeCollidersWhereTheyAreNow) {
    Collider* box = MakeBox("Box", {0, 0, 5});
    box->transform().SetPosition({0, 0, 20});
    // No step runs between the move and the ray, yet the hit is at 20 - 0.5 = 19.5.
    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, {0, 0, 1}})->distance, 19.5f);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}));
}

TEST_F(PhysicsQueries, OverlapSphereReturnsTouchedCollidersInJoinOrder) {
    MakeBox("A", {2, 0, 0});
    MakeBox("Trigger", {0, 0, 2}, GATES, true);
    MakeBox("Away", {5, 0, 0});
    MakeBox("B", {-1.5f, 0, 0}, GROUND);
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject().Name());
        return out;
    };
    // A and Trigger have their near faces exactly 1.5 away, so touching counts as overlap. B is
    // nearest, at 1.0, but was created last and so comes last.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f)), (std::vector<std::string>{"A", "Trigger", "B"}));
    // Both filters act together: the inverted mask drops B on the ground layer, and the false
    // drops Trigger.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f, ~(1 << GROUND), false)), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1.0f).empty());
}

}  // namespace
