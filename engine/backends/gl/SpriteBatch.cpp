/*
 * Gathers quads on the CPU as six vertices each and streams them to one vertex buffer when they
 * are drawn. Begin stores the matrix and empties both lists, AddQuad appends vertices and extends
 * or opens a run, and Flush uploads all the vertices once, then draws run by run. Init has to
 * succeed before Flush, which needs its program, vertex array and texture cache.
 */
#include "gl/SpriteBatch.h"

#include <cstddef>

#include "gl/GlShaderSources.h"
#include "gl/GlTextureCache.h"

namespace Vosk::Engine::Gl {

SpriteBatch::~SpriteBatch() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

bool SpriteBatch::Init(GlTextureCache& textures, std::string& error) {
    _textures = &textures;
    if (!_program.Build("Sprite", SPRITE_VERTEX_SHADER, SPRITE_FRAGMENT_SHADER, "", error)) return false;
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return true;
}

void SpriteBatch::Begin(const glm::mat4& viewProjection) {
    _viewProjection = viewProjection;
    _vertices.clear();
    _runs.clear();
}

void SpriteBatch::AddQuad(const std::array<glm::vec3, 4>& c, const glm::vec4& uv, const glm::vec4& color,
                          const Texture* texture) {
    const auto first = static_cast<GLint>(_vertices.size());
    const Vertex bl{c[0], {uv.x, uv.y}, color};
    const Vertex br{c[1], {uv.z, uv.y}, color};
    const Vertex tr{c[2], {uv.z, uv.w}, color};
    const Vertex tl{c[3], {uv.x, uv.w}, color};
    // Two counter-clockwise triangles that share the diagonal from bottom-left to top-right.
    _vertices.insert(_vertices.end(), {bl, br, tr, bl, tr, tl});
    // Only the last run is compared, because joining an earlier one would change the drawing order
    // that blending depends on. Textures A, A, B, A give three runs: first 0 count 12, first 12
    // count 6, first 18 count 6.
    if (!_runs.empty() && _runs.back().texture == texture) {
        _runs.back().count += 6;
    } else {
        _runs.push_back({texture, first, 6});
    }
}

int SpriteBatch::Flush() {
    if (_runs.empty()) return 0;
    _program.Use();
    _program.Set("u_viewProjection", _viewProjection);
    _program.Set("u_texture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    for (const Run& run : _runs) {
        glBindTexture(GL_TEXTURE_2D, _textures->Get(run.texture));
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glBindVertexArray(0);
    const int calls = static_cast<int>(_runs.size());
    // The matrix stays, so more quads can be added and flushed without another Begin.
    _vertices.clear();
    _runs.clear();
    return calls;
}

}  // namespace Vosk::Engine::Gl
