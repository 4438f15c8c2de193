#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "gl/GlyphAtlas.h"

namespace Vosk::Engine {
class Canvas2D;
struct Canvas2DCommand;
}

namespace Vosk::Engine::Gl {

class SpriteBatch;

// Draws the visible canvases over the scene in screen pixels, by sorting order.
class Canvas2DRenderer {
public:
    void Init(GlyphAtlas& atlas, SpriteBatch& sprites);
    // Returns the draw calls made.
    int Draw(int width, int height);

private:
    int DrawCanvas(Canvas2D& canvas, int width, int height);
    void AddText(const Canvas2D& canvas, const Canvas2DCommand& command);
    int ApplyClip(int width, int height);

    GlyphAtlas* _atlas = nullptr;
    SpriteBatch* _sprites = nullptr;
    std::vector<glm::vec4> _clips;
    std::vector<GlyphAtlas::Quad> _glyphs;
    std::vector<Canvas2D*> _sorted;
};

}  // namespace Vosk::Engine::Gl
