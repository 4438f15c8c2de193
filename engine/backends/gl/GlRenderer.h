#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gl/GameArea.h"
#include "gl/GlyphSource.h"

namespace Vosk::Engine {
class Scene;
}

namespace Vosk::Engine::Gl {

class Canvas2DRenderer;
class FrameTarget;
class GlTextureCache;
class GlyphAtlas;
class SceneRenderer;
class SpriteBatch;
class StatsOverlay;

// The game's picture in GL, whoever made the context (the desktop window or
// the browser's canvas): the scene and the canvases are drawn into a frame at
// the game area's size, which is then copied into the drawable at the area's
// place, so screenshots always read the last whole frame.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // With the context current. False with `error` set when the shaders or
    // buffers cannot be made.
    bool Open(std::string& error);
    // Without glyphs the game still runs and only its texts are missing.
    void OpenText(std::unique_ptr<GlyphSource> glyphs);
    // Before the context goes.
    void Close();

    // F3 in this frame's input shows or hides the stats overlay, once: a key
    // the backend already passed on through ToggleStatsByKey is not counted again.
    void DrawFrame(Scene& scene, const GameArea& area, int drawableWidth, int drawableHeight);
    bool HasFrame() const { return _hasFrame; }
    // The last frame drawn: rows top to bottom, opaque RGBA.
    bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    bool Screenshot(const std::string& path, std::string& error) const;

    bool StatsVisible() const;
    void SetStatsVisible(bool visible);
    // F3 pressed on the keyboard: shown or hidden at once, not only at the next frame.
    void ToggleStatsByKey();

private:
    std::unique_ptr<GlTextureCache> _textures;
    std::unique_ptr<GlyphAtlas> _atlas;
    std::unique_ptr<SpriteBatch> _sprites;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    std::unique_ptr<Canvas2DRenderer> _canvasRenderer;
    std::unique_ptr<FrameTarget> _target;
    std::unique_ptr<StatsOverlay> _stats;
    bool _hasFrame = false;
    bool _statsToggledByKey = false;
};

}  // namespace Vosk::Engine::Gl
