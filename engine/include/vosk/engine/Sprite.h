#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "vosk/engine/Texture.h"

namespace Vosk::Engine {

// A rectangle of a texture used as a picture: icons, card art, the tutorial
// hand. The sprite keeps its texture alive.
class Sprite {
public:
    // `rect` is x, y, width, height in pixels (origin bottom-left); an empty
    // rect means the whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture, glm::vec4 rect = glm::vec4(0.0f), float pixelsPerUnit = 100.0f,
                    std::string name = "");

    const Texture* GetTexture() const { return _texture.get(); }
    const std::shared_ptr<Texture>& SharedTexture() const { return _texture; }
    glm::vec4 Rect() const { return _rect; }
    // u0, v0, u1, v1.
    glm::vec4 UvRect() const;
    // Size in world units at the sprite's pixels per unit.
    glm::vec2 Size() const { return glm::vec2(_rect.z, _rect.w) / _pixelsPerUnit; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const std::string& Name() const { return _name; }

private:
    std::shared_ptr<Texture> _texture;
    glm::vec4 _rect;
    float _pixelsPerUnit;
    std::string _name;
};

}  // namespace Vosk::Engine
