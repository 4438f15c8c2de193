/*
 * Draws one scene from one camera: meshes as instanced batches, and sprites, lines, texts and
 * particles as world-space quads. Draw first collects both kinds from the component lists and then
 * sorts and submits them. Batches live on between frames to keep their memory, and _frame tells
 * which of them are in use; quads and their groups are rebuilt for each draw. Init must have
 * succeeded before Draw, and the texture cache, atlas and sprite batch it was given must outlive
 * this object, which keeps only pointers to them.
 */
#include "gl/SceneRenderer.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include "gl/GlShaderSources.h"
#include "gl/GlTextureCache.h"
#include "gl/SpriteBatch.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/LineRenderer.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/ParticleSystem.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SpriteRenderer.h"
#include "vosk/engine/TextRenderer.h"
#include "vosk/engine/Texture.h"

namespace Vosk::Engine::Gl {
namespace {
// The sun comes from above and a little from the player's end of the lane, so
// the faces the camera sees are the lit ones.
const glm::vec3 LIGHT_DIRECTION = glm::normalize(glm::vec3(-0.3f, 1.0f, -0.5f));
// With the ambient light below, a face turned straight at the sun gets 0.45 + 0.62 = 1.07 of its
// colour, and one turned away keeps 0.45.
const glm::vec3 LIGHT_COLOR(0.62f);
const glm::vec3 AMBIENT_COLOR(0.45f);
constexpr int PARTICLE_DOT_SIZE = 64;
// Ten seconds at 60 frames a second: long enough for a unit kind to come back between waves.
constexpr std::uint64_t BATCH_KEEP_FRAMES = 600;
// A look first seen in a crowd: its list grows once or twice, not from one instance up.
constexpr std::size_t NEW_BATCH_INSTANCES = 64;

// The component lists are asked for without naming a scene, so every collector passes its
// components through this test.
bool Drawable(const Component& c, const Scene& scene) { return c.IsActiveAndEnabled() && &c.gameObject().scene() == &scene; }

// Enough for comparing distances, and it saves the square root.
float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// Alpha falls with the square of the nearness to the centre: halfway out it is about 255 * 0.25 =
// 63. Corners lie beyond the radius and are clamped to 0, so the quad's square shape does not
// show.
std::unique_ptr<Texture> MakeParticleDot() {
    auto dot = std::make_unique<Texture>(PARTICLE_DOT_SIZE, PARTICLE_DOT_SIZE, glm::u8vec4(255, 255, 255, 0), "particle");
    const float center = (PARTICLE_DOT_SIZE - 1) * 0.5f;
    for (int y = 0; y < PARTICLE_DOT_SIZE; ++y) {
        for (int x = 0; x < PARTICLE_DOT_SIZE; ++x) {
            const float r = glm::length(glm::vec2(x - center, y - center)) / center;
            const float alpha = glm::clamp(1.0f - r, 0.0f, 1.0f);
            dot->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(255.0f * alpha * alpha)});
        }
    }
    return dot;
}

// Indexed by ShaderKind, as are the names in Init and _programs, so all three must keep the same
// order.
const char* DefineOf(int kind) {
    static const char* const defines[] = {"", "#define MODE_UNLIT\n", "#define MODE_GROUND\n", "#define MODE_OUTLINE\n"};
    return defines[kind];
}
}  // namespace

// Deletes GL objects, so the context must still be current.
SceneRenderer::~SceneRenderer() {
    for (MeshBuffers& m : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    if (_instanceBuffer) glDeleteBuffers(1, &_instanceBuffer);
}

bool SceneRenderer::Init(GlTextureCache& textures, GlyphAtlas& atlas, SpriteBatch& sprites, std::string& error) {
    _textures = &textures;
    _atlas = &atlas;
    _sprites = &sprites;
    static const char* const names[] = {"Lit", "Unlit", "Ground", "Outline"};
    for (int k = 0; k < SHADER_KIND_COUNT; ++k) {
        // The first program that fails ends Init before any buffer is made.
        if (!_programs[static_cast<std::size_t>(k)].Build(names[k], MESH_VERTEX_SHADER, MESH_FRAGMENT_SHADER, DefineOf(k), error)) {
            return false;
        }
    }
    // Made before the meshes, because BuildMesh records this buffer in every vertex array.
    glGenBuffers(1, &_instanceBuffer);
    for (int k = 0; k < MESH_KIND_COUNT; ++k) BuildMesh(static_cast<MeshKind>(k));
    _particleDot = MakeParticleDot();
    return true;
}

// A vertex array remembers the buffer bound at each glVertexAttribPointer call. Once set up here,
// a draw needs only to bind the array.
void SceneRenderer::BuildMesh(MeshKind kind) {
    const Mesh& mesh = Mesh::Get(kind);
    MeshBuffers& m = _meshes[static_cast<std::size_t>(kind)];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vertices);
    glGenBuffers(1, &m.indices);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    const auto vertexStride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, vertexStride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, vertexStride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, vertexStride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // The index buffer binding belongs to the bound vertex array, so it has to be made while m.vao
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(mesh.Indices().size());
    // Per-instance model matrix (four columns) and colour from the shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const auto instanceStride = static_cast<GLsizei>(sizeof(Instance));
    // One attribute holds at most four floats, so the matrix takes four locations: column 2 goes
    // to location 5, 32 bytes into the model. A divisor of 1 moves on once per instance instead of
    // once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              reinterpret_cast<void*>(offsetof(Instance, model) + column * sizeof(glm::vec4)));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(7, 1);
    glBindVertexArray(0);
}

SceneRenderer::ShaderKind SceneRenderer::KindOf(const Material& material) {
    const std::string& shader = material.Shader();
    if (shader == "Lit") return ShaderKind::Lit;
    if (shader == "Ground") return ShaderKind::Ground;
    if (shader == "Outline") return ShaderKind::Outline;
    if (shader == "Unlit" || shader == "Sprite" || shader == "Text") return ShaderKind::Unlit;
    // Runs for every material of every drawn mesh in each frame, so the set limits the warning to
    // one per shader name.
    static std::set<std::string> warned;
    if (warned.insert(shader).second) Log::Warning("unknown shader \"" + shader + "\"; drawing it as Lit");
    return ShaderKind::Lit;
}

int SceneRenderer::Draw(const Scene& scene, const Camera& camera) {
    const Transform& eye = camera.transform();
    const View view{camera.ProjectionMatrix() * camera.ViewMatrix(), eye.Position(), eye.Right(), eye.Up()};
    // Texts are laid out while collecting, so new glyphs are already in the atlas before the first
    // quad is drawn. The result of Draw is the number of draw calls.
    CollectMeshes(scene, view);
    CollectQuads(scene, view);
    return DrawMeshBatches(view) + DrawQuads(view);
}

// Finds the batch that can take this look in one draw call, and readies it on its first use in a
// frame. Use the returned reference before the next call, which may insert into _batches.
SceneRenderer::Batch& SceneRenderer::BatchFor(MeshKind mesh, const Material& material, ShaderKind kind) {
    const Texture* texture = kind == ShaderKind::Outline ? nullptr : material.MainTexture();
    // Lit and unlit materials differ only in texture, transparency and a colour that travels with
    // each instance, so separate materials can share a batch. Ground and outline read more from
    // the material when drawn, so each of their materials needs its own.
    const Material* uniforms = kind == ShaderKind::Ground || kind == ShaderKind::Outline ? &material : nullptr;
    const bool transparent = material.IsTransparent();
    const auto same = [&](const Batch& b) {
        return b.mesh == mesh && b.shader == kind && b.texture == texture && b.uniforms == uniforms &&
               b.transparent == transparent;
    };
    auto found = std::find_if(_batches.begin(), _batches.end(), same);
    if (found == _batches.end()) {
        // A new look takes over a batch unused for a while (its material may be gone, its
        // address come back as another's) and the room its list had.
        found = std::find_if(_batches.begin(), _batches.end(),
                             [this](const Batch& b) { return _frame - b.lastFrame > BATCH_KEEP_FRAMES; });
        if (found == _batches.end()) {
            found = _batches.insert(_batches.end(), Batch{});
            found->instances.reserve(NEW_BATCH_INSTANCES);
        }
        found->mesh = mesh;
        found->shader = kind;
        found->texture = texture;
        found->uniforms = uniforms;
        found->transparent = transparent;
        // Dated one frame back, so the block below sees the batch as not yet met and clears what
        // its former look left in the list.
        found->lastFrame = _frame - 1;
    }
    Batch& b = *found;
    // Clearing keeps the list's memory. The order of first use is noted to settle ties when
    // sorting.
    if (!InThisFrame(b)) {
        b.lastFrame = _frame;
        b.order = _usedBatches++;
        b.distance = 0.0f;
        b.instances.clear();
    }
    return b;
}

void SceneRenderer::CollectMeshes(const Scene& scene, const View& view) {
    // Moving the frame number on puts all batches out of use at once; those met again are reset in
    // BatchFor.
    ++_frame;
    _usedBatches = 0;
    const std::size_t renderers = MeshRenderer::All().size();
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (!Drawable(*renderer, scene)) continue;
        const glm::mat4 model = renderer->transform().LocalToWorldMatrix();
        // Each material draws the whole mesh once more, so a renderer with a lit and an outline
        // material adds an instance to two batches.
        for (const auto& material : renderer->sharedMaterials()) {
            if (!material) continue;
            Batch& batch = BatchFor(renderer->mesh, *material, KindOf(*material));
            const float distance = SquaredDistance(glm::vec3(model[3]), view.eye);
            // Keeps the nearest instance for an opaque batch and the farthest for a blended one,
            // to suit the sorting in DrawMeshBatches. Instances at squared distances 9 and 25 give
            // 9 or 25. The first instance sets the value, as the 0 from BatchFor would otherwise
            // win every minimum.
            batch.distance = batch.instances.empty() ? distance
                             : batch.transparent      ? std::max(batch.distance, distance)
                                                      : std::min(batch.distance, distance);
            // A batch that outgrows its room is a crowd's: it gets room for one instance a
            // renderer at once, rather than reaching each new peak of the crowd in turn.
            if (batch.instances.size() == batch.instances.capacity()) {
                // Doubling matters when renderers repeat a look in several materials: a full list
                // of 64 with 50 renderers grows to 128, while with 300 renderers it grows to 300.
                batch.instances.reserve(std::max(renderers, 2 * batch.instances.capacity()));
            }
            batch.instances.push_back({model, material->MainColor()});
        }
    }
    // Nearest first, so the depth test rejects hidden pixels before shading
    // them (a dense lane hides most of its units behind the front rows).
    for (Batch& batch : _batches) {
        if (!InThisFrame(batch) || batch.transparent) continue;
        std::sort(batch.instances.begin(), batch.instances.end(), [&view](const Instance& a, const Instance& b) {
            return SquaredDistance(glm::vec3(a.model[3]), view.eye) < SquaredDistance(glm::vec3(b.model[3]), view.eye);
        });
    }
}

int SceneRenderer::DrawMeshBatches(const View& view) {
    // Opaque batches nearest first, outlines after them (an outline shows only
    // its back faces, so the mesh it rims stays in front), then the blended
    // ones farthest first without writing depth.
    _order.clear();
    // _order points into _batches, so no batch may be added until the draws below are done.
    for (const Batch& batch : _batches) {
        if (InThisFrame(batch) && !batch.transparent) _order.push_back(&batch);
    }
    // Ties go by the order the batches were met in: the order of a stable sort, without its buffer.
    std::sort(_order.begin(), _order.end(), [](const Batch* a, const Batch* b) {
        const bool aOutline = a->shader == ShaderKind::Outline;
        const bool bOutline = b->shader == ShaderKind::Outline;
        // When just one of the two is an outline, the other goes first whatever their distances.
        if (aOutline != bOutline) return bOutline;
        return a->distance != b->distance ? a->distance < b->distance : a->order < b->order;
    });
    // Marks where the blended batches begin, so the second sort leaves the opaque ones in place.
    const std::size_t opaque = _order.size();
    for (const Batch& batch : _batches) {
        if (InThisFrame(batch) && batch.transparent) _order.push_back(&batch);
    }
    // Distance is compared the other way round here: of 9 and 25, the batch at 25 is drawn first.
    std::sort(_order.begin() + static_cast<std::ptrdiff_t>(opaque), _order.end(), [](const Batch* a, const Batch* b) {
        return a->distance != b->distance ? a->distance > b->distance : a->order < b->order;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // The view mirrors z (the world is left-handed), which turns outward faces clockwise on screen.
    glFrontFace(GL_CW);
    int calls = 0;
    for (std::size_t i = 0; i < _order.size(); ++i) {
        const Batch& batch = *_order[i];
        glCullFace(batch.shader == ShaderKind::Outline ? GL_FRONT : GL_BACK);
        if (batch.transparent) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque frame stays opaque: 0.5 over 1 gives 0.5
            // + 1 * 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        calls += DrawBatch(batch, view);
    }
    // glClear obeys the depth mask, so left off it would keep old depth values through a later
    // clear.
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    return calls;
}

int SceneRenderer::DrawBatch(const Batch& batch, const View& view) {
    // Statics, so each property name is looked up once and not for every batch.
    static const int playerColor = Material::PropertyToID("_PlayerColor");
    static const int enemyColor = Material::PropertyToID("_EnemyColor");
    static const int wallZ = Material::PropertyToID("_WallPositionZ");
    static const int area = Material::PropertyToID("_HighlightedArea");
    static const int areaColor = Material::PropertyToID("_Color");
    static const int outlineWidth = Material::PropertyToID("_OutlineWidth");

    const GlProgram& program = _programs[static_cast<std::size_t>(batch.shader)];
    program.Use();
    program.Set("u_viewProjection", view.viewProjection);
    program.Set("u_texture", 0);
    program.Set("u_lightDirection", LIGHT_DIRECTION);
    program.Set("u_lightColor", LIGHT_COLOR);
    program.Set("u_ambientColor", AMBIENT_COLOR);
    // Set for every kind because they share the vertex text, where 0 leaves the mesh at its own
    // size. Only outline and ground may read batch.uniforms; it is null for the others.
    program.Set("u_outlineWidth", batch.shader == ShaderKind::Outline ? batch.uniforms->GetFloat(outlineWidth) : 0.0f);
    if (batch.shader == ShaderKind::Ground) {
        const Material& m = *batch.uniforms;
        program.Set("u_playerColor", m.GetColor(playerColor));
        program.Set("u_enemyColor", m.GetColor(enemyColor));
        program.Set("u_wallZ", m.GetFloat(wallZ));
        program.Set("u_area", m.GetVector(area));
        program.Set("u_areaColor", m.GetColor(areaColor));
    }
    // Unit 0 is what u_texture was set to. It is selected before Get, since an upload there binds
    // to the active unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _textures->Get(batch.texture));
    const MeshBuffers& mesh = _meshes[static_cast<std::size_t>(batch.mesh)];
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Every batch refills the same buffer. The vertex arrays refer to it by name, so their
    // pointers stay valid, and respecifying the store lets the driver keep the old data for draws
    // still under way.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.instances.size() * sizeof(Instance)),
                 batch.instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instances.size()));
    glBindVertexArray(0);
    return 1;
}

void SceneRenderer::CollectQuads(const Scene& scene, const View& view) {
    _quads.clear();
    _groups.clear();
    // Room for a group from every renderer there is: a frame showing more of them than any before makes none.
    const std::size_t renderers = SpriteRenderer::All().size() + LineRenderer::All().size() +
                                  TextRenderer::All().size() + ParticleSystem::All().size();
    if (_groups.capacity() < renderers) _groups.reserve(renderers);
    CollectSprites(scene, view);
    CollectLines(scene, view);
    CollectTexts(scene, view);
    CollectParticles(scene, view);
}

// Closes the run of quads one component added since `first`: from 10 to 16 makes a group of 6, and
// no quads make no group. Groups hold indices and not pointers, so _quads may move its memory
// while collecting goes on.
void SceneRenderer::EndGroup(int order, float distance, std::size_t first) {
    if (_quads.size() > first) _groups.push_back({order, distance, first, _quads.size() - first});
}

void SceneRenderer::CollectSprites(const Scene& scene, const View& view) {
    for (SpriteRenderer* s : SpriteRenderer::All()) {
        if (!Drawable(*s, scene) || !s->sprite) continue;
        const glm::vec2 half = s->DrawSize() * 0.5f;
        if (half.x <= 0.0f || half.y <= 0.0f) continue;
        const glm::mat4 m = s->transform().LocalToWorldMatrix();
        auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
        glm::vec4 uv = s->sprite->UvRect();
        // Swapping texture edges mirrors the picture while the corners keep their places.
        if (s->flipX) std::swap(uv.x, uv.z);
        if (s->flipY) std::swap(uv.y, uv.w);
        const std::size_t first = _quads.size();
        // Corners run from lower left to lower right, upper right and upper left, the same order
        // as in the other collectors.
        _quads.push_back({{at(-half.x, -half.y), at(half.x, -half.y), at(half.x, half.y), at(-half.x, half.y)},
                          uv, s->color, s->sprite->GetTexture()});
        EndGroup(s->sortingOrder, SquaredDistance(glm::vec3(m[3]), view.eye), first);
    }
}

// A ribbon whose width turns towards the eye at every point; a joint takes
// the direction of its two neighbours so the segments meet.
void SceneRenderer::CollectLines(const Scene& scene, const View& view) {
    static const int colorId = Material::PropertyToID("_Color");
    for (LineRenderer* line : LineRenderer::All()) {
        if (!Drawable(*line, scene) || line->PositionCount() < 2 || line->width <= 0.0f) continue;
        _linePoints = line->WorldPositions();
        const std::size_t n = _linePoints.size();
        const Material* material = line->sharedMaterial().get();
        // Without a material the line keeps its own colour and has no texture, which the texture
        // cache draws as white.
        const glm::vec4 color = line->color * (material ? material->GetColor(colorId) : glm::vec4(1.0f));
        const Texture* texture = material ? material->MainTexture() : nullptr;
        // Gives half the width as a vector square to both the line and the sight line. In a loop
        // of 4 points, point 0 looks at points 3 and 1; in an open line the ends use themselves as
        // the missing neighbour.
        auto side = [&](std::size_t i) {
            const glm::vec3 before = line->loop ? _linePoints[(i + n - 1) % n] : _linePoints[i == 0 ? 0 : i - 1];
            const glm::vec3 after = line->loop ? _linePoints[(i + 1) % n] : _linePoints[std::min(i + 1, n - 1)];
            const glm::vec3 across = glm::cross(after - before, view.eye - _linePoints[i]);
            const float length = glm::length(across);
            // The cross product vanishes when the neighbours coincide or the line runs straight at
            // the eye. The ribbon then narrows to nothing there instead of dividing by zero.
            return length > 1e-6f ? across * (0.5f * line->width / length) : glm::vec3(0.0f);
        };
        // A loop has one segment more, from the last point back to the first: 4 points give 4
        // segments closed and 3 open.
        const std::size_t segments = line->loop ? n : n - 1;
        const std::size_t first = _quads.size();
        glm::vec3 center(0.0f);
        for (std::size_t i = 0; i < segments; ++i) {
            const std::size_t j = (i + 1) % n;
            const glm::vec3 a = side(i);
            const glm::vec3 b = side(j);
            _quads.push_back({{_linePoints[i] - a, _linePoints[j] - b, _linePoints[j] + b, _linePoints[i] + a},
                              {0.0f, 0.0f, 1.0f, 1.0f}, color, texture});
            // Sums the starting point of each segment, so the mean used for sorting leaves out the
            // last point of an open line.
            center += _linePoints[i];
        }
        EndGroup(line->sortingOrder, SquaredDistance(center / static_cast<float>(segments), view.eye), first);
    }
}

void SceneRenderer::CollectTexts(const Scene& scene, const View& view) {
    if (!_atlas->IsOpen()) return;
    for (TextRenderer* text : TextRenderer::All()) {
        if (!Drawable(*text, scene) || text->text.empty() || text->fontSize <= 0.0f) continue;
        _glyphs.clear();
        // Laid out at size 1, so the quads are in units of the font size, which is multiplied in
        // when the corners are placed.
        const glm::vec2 block = _atlas->Layout(text->text, 1.0f, text->alignment, _glyphs);
        // Layout's block starts at x 0 and hangs down from y 0. The shift puts the transform's
        // position at its left edge, middle or right edge, and halfway down: a centred block 4
        // wide and 2 high moves by (-2, 1).
        const float x0 = text->alignment == TextAlignment::Left ? 0.0f
                         : text->alignment == TextAlignment::Center ? -block.x * 0.5f
                                                                      : -block.x;
        const glm::vec2 shift(x0, block.y * 0.5f);
        const Transform& t = text->transform();
        const glm::vec3 position = t.Position();
        const glm::vec3 scale = t.LossyScale() * text->fontSize;
        const glm::mat4 m = t.LocalToWorldMatrix();
        const bool facing = text->facing == TextFacing::Camera;
        auto at = [&](const glm::vec2& p) {
            const glm::vec2 em = p + shift;
            // Text facing the camera takes position and scale from its transform but its
            // directions from the eye, so its own rotation has no effect.
            if (facing) return position + view.right * (em.x * scale.x) + view.up * (em.y * scale.y);
            return glm::vec3(m * glm::vec4(em * text->fontSize, 0.0f, 1.0f));
        };
        const std::size_t first = _quads.size();
        for (const GlyphAtlas::Quad& g : _glyphs) {
            _quads.push_back({{at(g.min), at({g.max.x, g.min.y}), at(g.max), at({g.min.x, g.max.y})},
                              g.uv, text->color, _atlas->AtlasTexture()});
        }
        EndGroup(text->sortingOrder, SquaredDistance(position, view.eye), first);
    }
}

void SceneRenderer::CollectParticles(const Scene& scene, const View& view) {
    // Room for every system at its fullest, as each system keeps for itself, so a burst of
    // deaths never finds the list short; and half as much again, for the sprites and texts
    // before them to come and go.
    std::size_t most = _quads.size();
    for (const ParticleSystem* system : ParticleSystem::All()) {
        most += static_cast<std::size_t>(std::max(0, system->maxParticles));
    }
    // With 40 quads so far and two systems of at most 100 each, `most` is 240 and room is made for
    // 360.
    if (_quads.capacity() < most) _quads.reserve(most + most / 2);
    for (ParticleSystem* system : ParticleSystem::All()) {
        if (!Drawable(*system, scene) || system->Particles().empty()) continue;
        const Texture* texture = system->texture ? system->texture : _particleDot.get();
        const std::size_t first = _quads.size();
        for (const Particle& p : system->Particles()) {
            // The quad is spread along the eye's right and up, so a particle is seen face on.
            const float half = system->SizeAt(p) * 0.5f;
            const glm::vec3 r = view.right * half;
            const glm::vec3 u = view.up * half;
            _quads.push_back({{p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u},
                              {0.0f, 0.0f, 1.0f, 1.0f}, system->ColorAt(p), texture});
        }
        // Sorted by the system's position, not by its particles, which stay together in the order
        // the system holds them.
        EndGroup(system->sortingOrder, SquaredDistance(system->transform().Position(), view.eye), first);
    }
}

int SceneRenderer::DrawQuads(const View& view) {
    // Returns before any GL state is touched.
    if (_groups.empty()) return 0;
    // The sorting order outranks distance: a group of order 0 at 4 is drawn before one of order 1
    // at 100. Each group has its own `first`, so full ties keep the order of collecting: sprites,
    // lines, texts, particles.
    std::sort(_groups.begin(), _groups.end(), [](const QuadGroup& a, const QuadGroup& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.distance != b.distance ? a.distance > b.distance : a.first < b.first;
    });
    // Quads may be seen from behind or be mirrored by a negative scale, and culling would make
    // them vanish.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    _sprites->Begin(view.viewProjection);
    for (const QuadGroup& group : _groups) {
        for (std::size_t i = group.first; i < group.first + group.count; ++i) {
            // Added strictly in sorted order, since each blended quad builds on the colour already
            // beneath it.
            _sprites->AddQuad(_quads[i].corners, _quads[i].uv, _quads[i].color, _quads[i].texture);
        }
    }
    // Flushed before depth writes come back on, so the quads leave no depth behind.
    const int calls = _sprites->Flush();
    glDepthMask(GL_TRUE);
    return calls;
}

}  // namespace Vosk::Engine::Gl
