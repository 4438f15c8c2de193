/*
 * Lists living text renderers: the constructors add, the destructor removes, and All returns the
 * list itself by reference, so it changes as renderers come and go.
 */
#include "vosk/engine/TextRenderer.h"

#include <algorithm>

namespace Vosk::Engine {
namespace {
std::vector<TextRenderer*>& Registry() {
    static std::vector<TextRenderer*> all;
    return all;
}
}  // namespace

TextRenderer::TextRenderer() { Registry().push_back(this); }
TextRenderer::TextRenderer(std::string t) : text(std::move(t)) { Registry().push_back(this); }
TextRenderer::~TextRenderer() { std::erase(Registry(), this); }

const std::vector<TextRenderer*>& TextRenderer::All() { return Registry(); }

}  // namespace Vosk::Engine
