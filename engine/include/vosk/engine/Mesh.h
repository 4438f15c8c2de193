#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Engine {

// The primitive shapes the game is built from. Every kind is one unit across
// and centred on its origin, so a transform's scale is the object's size:
// box 1 × 1 × 1; sphere diameter 1; cylinder diameter 1, height 1; capsule
// diameter 1, height 2; cone base diameter 1, height 1, tip at +y; plane 1 × 1
// on x–z facing +y; quad 1 × 1 on x–y facing −z (towards a camera that looks
// along +z).
enum class MeshKind { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad };

inline constexpr int MESH_KIND_COUNT = 7;

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// Geometry generated once per kind and shared by every renderer. Triangles
// wind so that cross(b − a, c − a) points out of the surface.
class Mesh {
public:
    static const Mesh& Get(MeshKind kind);
    static const char* KindName(MeshKind kind);

    MeshKind Kind() const { return _kind; }
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    glm::vec3 BoundsMin() const { return _boundsMin; }
    glm::vec3 BoundsMax() const { return _boundsMax; }

private:
    explicit Mesh(MeshKind kind);

    MeshKind _kind;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
};

}  // namespace Vosk::Engine
