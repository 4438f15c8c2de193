#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"
#include "vosk/engine/Sprite.h"

namespace Vosk::Engine {

// A picture in the world: the sprite on a rectangle in the transform's x–y
// plane, centred on it, seen from both sides, blended over the scene.
class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite);
    ~SpriteRenderer() override;

    static const std::vector<SpriteRenderer*>& All();

    // The world size before the transform's scale: `size` when set, otherwise
    // the sprite's own size.
    glm::vec2 DrawSize() const;

    std::shared_ptr<const Sprite> sprite;
    glm::vec4 color{1.0f};
    glm::vec2 size{0.0f};
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

}  // namespace Vosk::Engine
