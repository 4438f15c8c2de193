/*
 * Ties a texture to a pixel rectangle and converts that rectangle to texture coordinates.
 */
#include "vosk/engine/Sprite.h"

namespace Vosk::Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, glm::vec4 rect, float pixelsPerUnit, std::string name)
    : _texture(std::move(texture)), _rect(rect), _pixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      _name(std::move(name)) {
    // Without a positive width (z) and height (w), the rect becomes the whole texture.
    if (_texture && (_rect.z <= 0.0f || _rect.w <= 0.0f)) {
        _rect = {0.0f, 0.0f, static_cast<float>(_texture->Width()), static_cast<float>(_texture->Height())};
    }
}

glm::vec4 Sprite::UvRect() const {
    if (!_texture) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    // Two corners, not corner and size: (32, 0, 32, 64) on a 128x64 texture gives (0.25, 0, 0.5,
    // 1).
    return {_rect.x / w, _rect.y / h, (_rect.x + _rect.z) / w, (_rect.y + _rect.w) / h};
}

}  // namespace Vosk::Engine
