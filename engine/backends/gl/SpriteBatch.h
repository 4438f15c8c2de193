#pragma once
#include <array>
#include <string>
#include <vector>

#include "gl/Gl.h"
#include <glm/glm.hpp>

#include "gl/GlProgram.h"

namespace Vosk::Engine {
class Texture;
}

namespace Vosk::Engine::Gl {

class GlTextureCache;

// Textured, coloured quads streamed every frame: sprites, lines, text,
// particles and the 2D canvases. Quads in a row that share a texture go out in
// one draw call. Textures are resolved when drawn, so a texture filled while
// the quads were gathered (the glyph atlas) goes up complete.
class SpriteBatch {
public:
    SpriteBatch() = default;
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    bool Init(GlTextureCache& textures, std::string& error);
    void Begin(const glm::mat4& viewProjection);
    // Corners: bottom-left, bottom-right, top-right, top-left; uv is u0, v0, u1, v1.
    void AddQuad(const std::array<glm::vec3, 4>& corners, const glm::vec4& uv, const glm::vec4& color,
                 const Texture* texture);
    // Draws what was added since Begin or the last Flush; returns the draw calls made.
    int Flush();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    struct Run {
        const Texture* texture;
        GLint first;
        GLsizei count;
    };

    GlTextureCache* _textures = nullptr;
    GlProgram _program;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    glm::mat4 _viewProjection{1.0f};
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

}  // namespace Vosk::Engine::Gl
