/*
 * Lists living sprite renderers: the constructors add, the destructor removes, and All returns the
 * list itself, so creating or destroying one changes it under a running loop.
 */
#include "vosk/engine/SpriteRenderer.h"

#include <algorithm>

namespace Vosk::Engine {
namespace {
std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> all;
    return all;
}
}  // namespace

SpriteRenderer::SpriteRenderer() { Registry().push_back(this); }
SpriteRenderer::SpriteRenderer(std::shared_ptr<const Sprite> s) : sprite(std::move(s)) { Registry().push_back(this); }
SpriteRenderer::~SpriteRenderer() { std::erase(Registry(), this); }

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return Registry(); }

glm::vec2 SpriteRenderer::DrawSize() const {
    // Size (2, 0) is not used: both sides must be positive.
    if (size.x > 0.0f && size.y > 0.0f) return size;
    return sprite ? sprite->Size() : glm::vec2(0.0f);
}

}  // namespace Vosk::Engine
