#include <gtest/gtest.h>

#include <cmath>

#include "vosk/engine/Mesh.h"

using namespace Vosk::Engine;

namespace {
struct MeshCase {
    MeshKind kind;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
};

const MeshCase CASES[] = {
    {MeshKind::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {MeshKind::Cylinder, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {MeshKind::Plane, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
    {MeshKind::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
}  // namespace

// Back-face culling in the window relies on every triangle winding so that
// cross(b − a, c − a) points out of the surface, the way its normals do.
TEST(Mesh, EveryKindIsUnitSizedClosedOverItsIndicesAndWindsOutward) {
    for (const MeshCase& c : CASES) {
        SCOPED_TRACE(Mesh::KindName(c.kind));
        const Mesh& mesh = Mesh::Get(c.kind);
        EXPECT_EQ(mesh.Kind(), c.kind);
        ASSERT_FALSE(mesh.Indices().empty());
        ASSERT_EQ(mesh.Indices().size() % 3, 0u);
        ExpectNear(mesh.BoundsMin(), c.boundsMin, "bounds min");
        ExpectNear(mesh.BoundsMax(), c.boundsMax, "bounds max");
        for (const MeshVertex& v : mesh.Vertices()) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        int faced = 0;
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            ASSERT_LT(mesh.Indices()[i + 2], mesh.Vertices().size());
            const MeshVertex& a = mesh.Vertices()[mesh.Indices()[i]];
            const MeshVertex& b = mesh.Vertices()[mesh.Indices()[i + 1]];
            const MeshVertex& d = mesh.Vertices()[mesh.Indices()[i + 2]];
            const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(face) < 1e-7f) continue;  // the rings at a pole
            EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
            ++faced;
        }
        EXPECT_GT(faced, 0);
    }
}

TEST(Mesh, OneSharedInstancePerKind) {
    EXPECT_EQ(&Mesh::Get(MeshKind::Sphere), &Mesh::Get(MeshKind::Sphere));
    EXPECT_NE(&Mesh::Get(MeshKind::Sphere), &Mesh::Get(MeshKind::Capsule));
}

// The quad is what sprites and icons sit on: it faces a camera looking along
// +z and its texture reads left to right for that camera (+x is its right).
TEST(Mesh, QuadFacesMinusZWithTheTextureRunningAlongX) {
    const Mesh& quad = Mesh::Get(MeshKind::Quad);
    for (const MeshVertex& v : quad.Vertices()) {
        EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x + 0.5f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y + 0.5f);
    }
}
