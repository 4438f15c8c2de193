#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gl/Gl.h"
#include <glm/glm.hpp>

#include "gl/GlProgram.h"
#include "gl/GlyphAtlas.h"
#include "vosk/engine/Mesh.h"

namespace Vosk::Engine {
class Camera;
class Material;
class Scene;
class Texture;
}  // namespace Vosk::Engine

namespace Vosk::Engine::Gl {

class GlTextureCache;
class SpriteBatch;

// The 3D pass: every mesh renderer of the scene drawn instanced, one draw call
// per (mesh kind, shader, texture) batch — Ground and Outline materials batch
// per material, their values being uniforms — then sprites, lines, world text
// and particles as blended quads, farthest first.
class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool Init(GlTextureCache& textures, GlyphAtlas& atlas, SpriteBatch& sprites, std::string& error);
    // Into the bound framebuffer; returns the draw calls made.
    int Draw(const Scene& scene, const Camera& camera);

private:
    enum class ShaderKind { Lit, Unlit, Ground, Outline };
    static constexpr int SHADER_KIND_COUNT = 4;

    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
    };
    struct Batch {
        MeshKind mesh;
        ShaderKind shader;
        const Texture* texture;
        const Material* uniforms;
        bool transparent;
        float distance;
        // Place among this frame's batches, in the order they were first met.
        std::size_t order;
        std::uint64_t lastFrame;
        std::vector<Instance> instances;
    };
    struct MeshBuffers {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };
    struct Quad {
        std::array<glm::vec3, 4> corners;
        glm::vec4 uv;
        glm::vec4 color;
        const Texture* texture;
    };
    struct QuadGroup {
        int order;
        float distance;
        std::size_t first;
        std::size_t count;
    };
    struct View {
        glm::mat4 viewProjection;
        glm::vec3 eye;
        glm::vec3 right;
        glm::vec3 up;
    };

    static ShaderKind KindOf(const Material& material);
    void BuildMesh(MeshKind kind);
    Batch& BatchFor(MeshKind mesh, const Material& material, ShaderKind kind);
    bool InThisFrame(const Batch& batch) const { return batch.lastFrame == _frame; }
    void CollectMeshes(const Scene& scene, const View& view);
    int DrawMeshBatches(const View& view);
    int DrawBatch(const Batch& batch, const View& view);
    void CollectQuads(const Scene& scene, const View& view);
    void CollectSprites(const Scene& scene, const View& view);
    void CollectLines(const Scene& scene, const View& view);
    void CollectTexts(const Scene& scene, const View& view);
    void CollectParticles(const Scene& scene, const View& view);
    void EndGroup(int order, float distance, std::size_t first);
    int DrawQuads(const View& view);

    GlTextureCache* _textures = nullptr;
    GlyphAtlas* _atlas = nullptr;
    SpriteBatch* _sprites = nullptr;
    std::array<GlProgram, SHADER_KIND_COUNT> _programs;
    std::array<MeshBuffers, MESH_KIND_COUNT> _meshes;
    GLuint _instanceBuffer = 0;
    // A batch outlives its frame and keeps its list, so a crowd's size is reached once; one
    // unused for a while is handed to the next new look.
    std::vector<Batch> _batches;
    std::size_t _usedBatches = 0;
    std::uint64_t _frame = 0;
    std::vector<const Batch*> _order;
    std::vector<Quad> _quads;
    std::vector<QuadGroup> _groups;
    std::vector<GlyphAtlas::Quad> _glyphs;
    std::vector<glm::vec3> _linePoints;
    std::unique_ptr<Texture> _particleDot;
};

}  // namespace Vosk::Engine::Gl
