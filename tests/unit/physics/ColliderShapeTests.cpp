/*
 * Checks collider geometry at two levels: world bounds and closest points of box and sphere
 * colliders placed in a scene, and the quick distance test of the bare shape. The first is one
 * parameterised test fed by a table, where each row builds its collider in a fresh scene and
 * carries the expected answers as numbers. The second walks single float steps across a distance
 * limit and holds the quick test against the full closest-point calculation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

#include "vosk/engine/BoxCollider.h"
#include "vosk/engine/ColliderShape.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"

using namespace Vosk::Engine;

namespace {

// Half the diagonal of a 2 by 2 square, which is how far such a box reaches along an axis when
// turned by 45 degrees.
const float ROOT2 = std::sqrt(2.0f);

glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct ShapeCase {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique and free of spaces and punctuation.
    const char* name;
    // Builds the collider under test (and any parents) in the scene.
    std::function<Collider*(Scene&)> make;
    // The bounds are a box square to the world axes, given as centre and half sizes, however the
    // collider itself is turned.
    glm::vec3 boundsCenter;
    glm::vec3 boundsExtents;
    glm::vec3 probe;
    glm::vec3 closest;
};

class ColliderGeometry : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderGeometry, BoundsAndClosestPointFollowTheTransform) {
    Scene scene;
    const ShapeCase& c = GetParam();
    Collider* collider = c.make(scene);
    const Bounds bounds = collider->Bounds();
    ExpectNear(bounds.center, c.boundsCenter, "bounds centre");
    ExpectNear(bounds.extents, c.boundsExtents, "bounds extents");
    ExpectNear(collider->ClosestPoint(c.probe), c.closest, "closest point");
    // Boxes and spheres are symmetric about the centre of their bounds, so that point is inside
    // every shape in the table.
    const glm::vec3 inside = c.boundsCenter;
    ExpectNear(collider->ClosestPoint(inside), inside, "a point inside is its own closest point");
}

// Centre and size are in the object's own space and size is the full edge length: size 1 under
// scale 3 gives a half extent of 1.5.
Collider* Box(Scene& scene, glm::vec3 position, glm::quat rotation, glm::vec3 scale, glm::vec3 center, glm::vec3 size) {
    GameObject* object = scene.CreateGameObject("Box");
    object->transform().SetPosition(position);
    object->transform().SetRotation(rotation);
    object->transform().SetLocalScale(scale);
    return object->AddComponent<BoxCollider>(center, size);
}

Collider* Sphere(Scene& scene, glm::vec3 position, glm::vec3 scale, glm::vec3 center, float radius) {
    GameObject* object = scene.CreateGameObject("Sphere");
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    return object->AddComponent<SphereCollider>(center, radius);
}

// Rotations written {1, 0, 0, 0} are the identity, with w first. In the sphere rows, scale (1, 3,
// 2) turns radius 0.5 into 1.5 and centre height 1 into 3, so the top is at 4.5. In the last row
// the probe is (3, 4) from the centre, a distance of 5, so the surface point is offset by (0.6,
// 0.8).
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderGeometry,
    ::testing::Values(
        ShapeCase{"PlainBoxWithOffsetCentre",
                  [](Scene& s) { return Box(s, {0, 0, 5}, {1, 0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 2}); },
                  {1, 0, 5}, {1, 1, 1}, {10, 0.5f, 5}, {2, 0.5f, 5}},
        ShapeCase{"BoxTurnedFortyFiveDegrees",
                  [](Scene& s) { return Box(s, {0, 0, 0}, AboutY(45), {1, 1, 1}, {0, 0, 0}, {2, 2, 2}); },
                  {0, 0, 0}, {ROOT2, 1, ROOT2}, {10, 0, 0}, {ROOT2, 0, 0}},
        ShapeCase{"ScaledBoxScalesItsCentreAndSize",
                  [](Scene& s) { return Box(s, {0, 0, 0}, {1, 0, 0, 0}, {2, 1, 3}, {1, 0, 0}, {1, 1, 1}); },
                  {2, 0, 0}, {1, 0.5f, 1.5f}, {2, 0, -9}, {2, 0, -1.5f}},
        ShapeCase{"BoxUnderATurnedScaledParent",
                  [](Scene& s) {
                      GameObject* parent = s.CreateGameObject("Parent");
                      parent->transform().SetPosition({0, 0, 10});
                      parent->transform().SetRotation(AboutY(90));
                      parent->transform().SetLocalScale({2, 2, 2});
                      GameObject* child = s.CreateGameObject("Child", &parent->transform());
                      child->transform().SetLocalPosition({1, 0, 0});
                      // Doubled by the parent, the box measures 2 by 2 by 4, and the quarter turn
                      // lays the 4 along x. Its near face is then at z = 8 - 1 = 7.
                      return child->AddComponent<BoxCollider>(glm::vec3(0), glm::vec3(1, 1, 2));
                  },
                  // The child sits 2 along the parent's right (world -z); its long side runs along world x.
                  {0, 0, 8}, {2, 1, 1}, {0, 0, 0}, {0, 0, 7}},
        ShapeCase{"SphereTakesTheLargestScaleAxis",
                  [](Scene& s) { return Sphere(s, {0, 0, 0}, {1, 3, 2}, {0, 1, 0}, 0.5f); },
                  {0, 3, 0}, {1.5f, 1.5f, 1.5f}, {0, 10, 0}, {0, 4.5f, 0}},
        ShapeCase{"SphereClosestPointLiesOnItsSurface",
                  [](Scene& s) { return Sphere(s, {1, 0, 0}, {1, 1, 1}, {0, 0, 0}, 1.0f); },
                  {1, 0, 0}, {1, 1, 1}, {4, 4, 0}, {1.6f, 0.8f, 0}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Far points are ruled out on their depth alone before anyone works out their
// closest point: the answer must agree with it to the last float step.
TEST(ColliderShape, SurelyAtLeastAgreesWithTheClosestPointAcrossTheLimit) {
    const ColliderShape box = ColliderShape::Box({0.25f, 0.0f, 7.1f}, glm::mat3(1.0f), {2.0f, 1.0f, 0.25f});
    for (const float limit : {0.5f, 1.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            // The limit is a squared distance, so the boundary is its root away from the face: for
            // limit 1 on the far side, 7.1 + 0.25 + 1 = 8.35.
            float z = box.center.z + side * (box.halfExtents.z + std::sqrt(limit));
            // Backs four float steps towards the box, so that the eight steps outwards below start
            // inside the limit and end beyond it.
            for (int step = 0; step < 4; ++step) z = std::nextafter(z, box.center.z);
            int ruledOut = 0;
            for (int step = 0; step < 8; ++step, z = std::nextafter(z, side * 100.0f)) {
                // Over the box the depth is the whole distance; beside it the distance only grows.
                const glm::vec3 over{0.5f, 0.2f, z};
                // x = 3 is 0.75 past the box's side at 2.25, so depth is only part of the
                // distance. The quick test may decline such a point, but must not claim it
                // wrongly, hence the one-way check.
                const glm::vec3 beside{3.0f, 0.2f, z};
                EXPECT_EQ(box.SurelyAtLeast(over, limit), glm::distance2(over, box.ClosestPoint(over)) >= limit)
                    << limit << " at z " << z;
                ruledOut += box.SurelyAtLeast(over, limit);
                if (box.SurelyAtLeast(beside, limit)) {
                    EXPECT_GE(glm::distance2(beside, box.ClosestPoint(beside)), limit) << limit << " at z " << z;
                }
            }
            // Both sides of the limit were there.
            EXPECT_GT(ruledOut, 0) << limit;
            EXPECT_LT(ruledOut, 8) << limit;
        }
    }
    // Only a box square to the world is told apart this way.
    const glm::vec3 far{0.0f, 0.0f, 100.0f};
    // False means "not ruled out", not "near": the turned box and the sphere below are also far
    // from this point, yet get false.
    EXPECT_TRUE(box.SurelyAtLeast(far, 1.0f));
    EXPECT_FALSE(ColliderShape::Box({}, glm::mat3_cast(AboutY(30)), glm::vec3(1.0f)).SurelyAtLeast(far, 1.0f));
    EXPECT_FALSE(ColliderShape::Sphere({}, 1.0f).SurelyAtLeast(far, 1.0f));
}

}  // namespace
