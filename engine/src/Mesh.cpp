/*
 * Generates the vertices, indices and bounds of the built-in shapes around the origin and hands
 * them out as shared meshes. The first call to Get builds the whole set; each Mesh constructor
 * lets a MeshBuilder append to the mesh's own two vectors, then measures the box around the
 * result. Round shapes are outlines that BuildLathe turns around the y axis, with BuildDisc
 * closing flat ends, and flat faces come from AddQuadFace. Each part takes the current vertex
 * count as its base index, so several parts can share one mesh.
 */
#include "vosk/engine/Mesh.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Vosk::Engine {
namespace {
constexpr int SEGMENTS = 16;
constexpr int HEMISPHERE_RINGS = 4;
constexpr float RADIUS = 0.5f;

// One point of a shape's outline turned around the y axis: distance from the
// axis, height, and the outline's outward normal in the same (r, y) plane.
struct LathePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

// Walks the arc in equal steps, both ends included, with angles measured from the equator: -pi/2
// is the bottom pole, pi/2 the top. With centerY 0 and angles from -pi/2 to 0, i = 2 gives a =
// -pi/4, radius 0.354 and y = -0.354. The normal is (cos a, sin a) because a circle's outward
// normal points along its radius.
std::vector<LathePoint> HemisphereProfile(float centerY, float fromAngle, float toAngle) {
    std::vector<LathePoint> profile;
    for (int i = 0; i <= HEMISPHERE_RINGS; ++i) {
        const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / HEMISPHERE_RINGS;
        profile.push_back({RADIUS * std::cos(a), centerY + RADIUS * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    return profile;
}

glm::vec3 AroundY(float radius, float y, float angle) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

// Only borrows the two vectors, so a builder must not outlive them.
class MeshBuilder {
public:
    MeshBuilder(std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices)
        : _vertices(vertices), _indices(indices) {}

    void AddQuadFace(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v);
    void BuildBox();
    void BuildSphere();
    void BuildCapsule();
    void BuildCylinder();
    void BuildCone();

private:
    void AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void BuildLathe(const std::vector<LathePoint>& profile);
    void BuildDisc(float y, bool facingUp);

    std::vector<MeshVertex>& _vertices;
    std::vector<std::uint32_t>& _indices;
};

void MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    _vertices.push_back({position, normal, uv});
}

// Callers order a, b, c so that cross(b - a, c - a) points out of the surface; swapping two of
// them would turn the triangle's face inwards.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    _indices.insert(_indices.end(), {a, b, c});
}

// A face whose texture runs along u (right) and v (up) as a viewer in front of
// it sees them. The world is left-handed, so that viewer's "front" is the side
// cross(v, u) points to; the winding follows the normal, not the texture axes.
void MeshBuilder::AddQuadFace(const glm::vec3& center, const glm::vec3& u, const glm::vec3& v) {
    // u and v are half edges, since the corners lie at center ± u ± v. They must be non-zero and
    // not parallel, or the cross product has no direction to normalize.
    const glm::vec3 normal = glm::normalize(glm::cross(v, u));
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    AddVertex(center - u - v, normal, {0, 0});
    AddVertex(center + u - v, normal, {1, 0});
    AddVertex(center + u + v, normal, {1, 1});
    AddVertex(center - u + v, normal, {0, 1});
    AddTriangle(base, base + 2, base + 1);
    AddTriangle(base, base + 3, base + 2);
}

void MeshBuilder::BuildBox() {
    const float h = RADIUS;
    AddQuadFace({0, 0, -h}, {h, 0, 0}, {0, h, 0});   // front, facing −z
    AddQuadFace({0, 0, h}, {-h, 0, 0}, {0, h, 0});   // back
    AddQuadFace({h, 0, 0}, {0, 0, h}, {0, h, 0});    // right
    AddQuadFace({-h, 0, 0}, {0, 0, -h}, {0, h, 0});  // left
    AddQuadFace({0, h, 0}, {h, 0, 0}, {0, 0, h});    // top
    AddQuadFace({0, -h, 0}, {h, 0, 0}, {0, 0, -h});  // bottom
}

// The profile (bottom to top) turned around the y axis. The seam repeats its
// vertices so the texture wraps once around.
void MeshBuilder::BuildLathe(const std::vector<LathePoint>& profile) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const LathePoint& p = profile[i];
        // The divisor means a profile needs at least two points. v is spread by point number, not
        // by height: in the capsule's ten points the straight side covers only v = 4/9 to 5/9.
        const float v = static_cast<float>(i) / static_cast<float>(profile.size() - 1);
        for (int j = 0; j <= SEGMENTS; ++j) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / SEGMENTS;
            const glm::vec3 normal = glm::normalize(AroundY(p.normal.x, p.normal.y, angle));
            AddVertex(AroundY(p.radius, p.y, angle), normal, {static_cast<float>(j) / SEGMENTS, v});
        }
    }
    const std::uint32_t stride = SEGMENTS + 1;
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t j = 0; j < SEGMENTS; ++j) {
            // A ring takes 17 places, so with base 0, i = 1 and j = 2 the corners are a = 19, b =
            // 20, c = 37 and d = 36.
            const std::uint32_t a = base + i * stride + j;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = b + stride;
            const std::uint32_t d = a + stride;
            AddTriangle(a, d, c);
            AddTriangle(a, c, b);
        }
    }
}

// The rim gets vertices of its own instead of sharing the side's ring, because its normals point
// along y; shared ones would shade the sharp edge as if it were round.
void MeshBuilder::BuildDisc(float y, bool facingUp) {
    const glm::vec3 normal(0, facingUp ? 1.0f : -1.0f, 0);
    const auto center = static_cast<std::uint32_t>(_vertices.size());
    AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
    for (int j = 0; j <= SEGMENTS; ++j) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(j) / SEGMENTS;
        AddVertex(AroundY(RADIUS, y, angle), normal, {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    for (std::uint32_t j = 0; j < SEGMENTS; ++j) {
        const std::uint32_t here = center + 1 + j;
        // Angles grow from +x towards +z, so the two facings need opposite orders for the winding
        // to agree with the normal.
        if (facingUp) {
            AddTriangle(center, here + 1, here);
        } else {
            AddTriangle(center, here, here + 1);
        }
    }
}

void MeshBuilder::BuildSphere() {
    const float half = std::numbers::pi_v<float> / 2.0f;
    std::vector<LathePoint> profile = HemisphereProfile(0.0f, -half, 0.0f);
    const std::vector<LathePoint> top = HemisphereProfile(0.0f, 0.0f, half);
    // Both halves contain the equator point, so the top half is taken from its second point on.
    // That gives 5 + 4 = 9 points and no band of zero height.
    profile.insert(profile.end(), top.begin() + 1, top.end());
    BuildLathe(profile);
}

// Two half spheres joined by the side: the equator rings of the halves are the
// ends of the cylindrical middle.
void MeshBuilder::BuildCapsule() {
    const float half = std::numbers::pi_v<float> / 2.0f;
    std::vector<LathePoint> profile = HemisphereProfile(-0.5f, -half, 0.0f);
    const std::vector<LathePoint> top = HemisphereProfile(0.5f, 0.0f, half);
    // Both equator points stay here. The caps reach 0.5 beyond their centres, so the capsule spans
    // y = -1 to 1, while the box, sphere, cylinder and cone are 1 high.
    profile.insert(profile.end(), top.begin(), top.end());
    BuildLathe(profile);
}

void MeshBuilder::BuildCylinder() {
    BuildLathe({{RADIUS, -0.5f, {1, 0}}, {RADIUS, 0.5f, {1, 0}}});
    BuildDisc(0.5f, true);
    BuildDisc(-0.5f, false);
}

void MeshBuilder::BuildCone() {
    // The outline runs from (0.5, -0.5) to (0, 0.5), a direction of (-0.5, 1). The vector (1, 0.5)
    // is at right angles to it, since -0.5 + 0.5 = 0.
    const glm::vec2 slant = glm::normalize(glm::vec2(1.0f, RADIUS));
    BuildLathe({{RADIUS, -0.5f, slant}, {0.0f, 0.5f, slant}});
    BuildDisc(-0.5f, false);
}

}  // namespace

const Mesh& Mesh::Get(MeshKind kind) {
    // The kind is used directly as the index, so this list must keep the order of the enum's
    // values.
    static const std::array<Mesh, MESH_KIND_COUNT> meshes = {
        Mesh(MeshKind::Box),      Mesh(MeshKind::Sphere), Mesh(MeshKind::Capsule), Mesh(MeshKind::Cylinder),
        Mesh(MeshKind::Cone),     Mesh(MeshKind::Plane),  Mesh(MeshKind::Quad),
    };
    return meshes[static_cast<std::size_t>(kind)];
}

const char* Mesh::KindName(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box: return "Box";
        case MeshKind::Sphere: return "Sphere";
        case MeshKind::Capsule: return "Capsule";
        case MeshKind::Cylinder: return "Cylinder";
        case MeshKind::Cone: return "Cone";
        case MeshKind::Plane: return "Plane";
        case MeshKind::Quad: return "Quad";
    }
    return "?";
}


Mesh::Mesh(MeshKind kind) : _kind(kind) {
    MeshBuilder builder(_vertices, _indices);
    switch (kind) {
        case MeshKind::Box: builder.BuildBox(); break;
        case MeshKind::Sphere: builder.BuildSphere(); break;
        case MeshKind::Capsule: builder.BuildCapsule(); break;
        case MeshKind::Cylinder: builder.BuildCylinder(); break;
        case MeshKind::Cone: builder.BuildCone(); break;
        case MeshKind::Plane: builder.AddQuadFace({0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0.5f}); break;
        case MeshKind::Quad: builder.AddQuadFace({0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}); break;
    }
    // Starting from a real vertex keeps the origin out of the bounds unless the shape reaches it.
    // This needs at least one vertex, so a new kind must get a case above.
    _boundsMin = _boundsMax = _vertices.front().position;
    for (const MeshVertex& v : _vertices) {
        _boundsMin = glm::min(_boundsMin, v.position);
        _boundsMax = glm::max(_boundsMax, v.position);
    }
}

}  // namespace Vosk::Engine
