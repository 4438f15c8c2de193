/*
 * Owns the drawing helpers and runs one frame through them: the scene, then the canvases, into an
 * offscreen target that is copied into the window. Open builds the helpers and must succeed before
 * OpenText or DrawFrame; OpenText adds the glyphs and lets TextMetrics measure with the same
 * atlas. Two global hooks point back at this object, so Close removes them before it frees what
 * they use.
 */
#include "gl/GlRenderer.h"

#include "gl/Canvas2DRenderer.h"
#include "gl/FrameTarget.h"
#include "gl/Gl.h"
#include "gl/GlTextureCache.h"
#include "gl/GlyphAtlas.h"
#include "gl/PngWriter.h"
#include "gl/SceneRenderer.h"
#include "gl/SpriteBatch.h"
#include "gl/StatsOverlay.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/TextMetrics.h"
#include "vosk/engine/Texture.h"

namespace Vosk::Engine::Gl {

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() { Close(); }

bool GlRenderer::Open(std::string& error) {
    _textures = std::make_unique<GlTextureCache>();
    _atlas = std::make_unique<GlyphAtlas>();
    _sprites = std::make_unique<SpriteBatch>();
    _sceneRenderer = std::make_unique<SceneRenderer>();
    _canvasRenderer = std::make_unique<Canvas2DRenderer>();
    _target = std::make_unique<FrameTarget>();
    // The second Init runs only if the first succeeds, so error holds the message of the step that
    // failed.
    if (!_sprites->Init(*_textures, error) || !_sceneRenderer->Init(*_textures, *_atlas, *_sprites, error)) {
        error = "cannot set up drawing: " + error;
        // Frees the half-built set; _textures is made first, so the early return in Close does not
        // skip this.
        Close();
        return false;
    }
    _canvasRenderer->Init(*_atlas, *_sprites);
    Texture::SetReleaseHook([this](std::uint64_t id) {
        if (_textures) _textures->Release(id);
    });
    _stats = std::make_unique<StatsOverlay>();
    return true;
}

void GlRenderer::OpenText(std::unique_ptr<GlyphSource> glyphs) {
    _atlas->Open(std::move(glyphs));
    TextMetrics::SetMeasurer([this](std::string_view text, float size) { return _atlas->Measure(text, size); },
                             _atlas->LineHeightPerPixel());
}

void GlRenderer::Close() {
    // _textures doubles as the mark of an open renderer, which lets the destructor follow an
    // explicit Close.
    if (!_textures) return;
    // The measurer is withdrawn only if this renderer's atlas was opened.
    if (_atlas && _atlas->IsOpen()) TextMetrics::SetMeasurer({}, 0.0f);
    Texture::SetReleaseHook({});
    // Helpers go in reverse order of use: the renderers before the sprites, atlas and textures
    // they were given in Open.
    _stats.reset();
    _target.reset();
    _canvasRenderer.reset();
    _sceneRenderer.reset();
    _sprites.reset();
    _atlas.reset();
    _textures.reset();
    _hasFrame = false;
}

void GlRenderer::DrawFrame(Scene& scene, const GameArea& area, int drawableWidth, int drawableHeight) {
    // A scripted F3 reaches only the frame's input, not the key events.
    if (Input::GetKeyDown("f3") && !_statsToggledByKey) SetStatsVisible(!StatsVisible());
    // Cleared each frame, so a key event holds back the input check just once; without the flag
    // one press would toggle the overlay twice.
    _statsToggledByKey = false;
    if (!_target->Resize(area.width, area.height)) {
        Log::Error("cannot make a frame of " + std::to_string(area.width) + " x " + std::to_string(area.height));
        return;
    }
    _target->Bind();
    const Camera* camera = Camera::Main();
    const glm::vec4 background = camera ? camera->BackgroundColor() : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    glClearColor(background.x, background.y, background.z, 1.0f);
    // glClear obeys the depth mask, so with depth writes off the old depth would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a main camera the scene is skipped, but the canvases are still drawn, over black.
    int calls = camera ? _sceneRenderer->Draw(scene, *camera) : 0;
    calls += _canvasRenderer->Draw(area.width, area.height);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawableWidth, drawableHeight);
    // Clears the whole window to black, which leaves the bars around the game area once the
    // picture is copied in.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    _target->Present(area.x, area.y);
    _hasFrame = true;
    RenderStats::RecordFrame(calls, static_cast<int>(scene.ObjectCount()));
}

bool GlRenderer::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    // Before the first finished frame the target holds nothing to read.
    if (!_hasFrame) return false;
    _target->Read(rgba);
    width = _target->Width();
    height = _target->Height();
    return true;
}

bool GlRenderer::Screenshot(const std::string& path, std::string& error) const {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    if (!ReadFrame(rgba, width, height)) {
        error = "no frame has been drawn yet";
        return false;
    }
    return WritePng(path, width, height, rgba, error);
}

bool GlRenderer::StatsVisible() const { return _stats && _stats->Visible(); }

void GlRenderer::SetStatsVisible(bool visible) {
    if (_stats) _stats->SetVisible(visible);
}

void GlRenderer::ToggleStatsByKey() {
    SetStatsVisible(!StatsVisible());
    // Tells the next DrawFrame that this press has been handled.
    _statsToggledByKey = true;
}

}  // namespace Vosk::Engine::Gl
