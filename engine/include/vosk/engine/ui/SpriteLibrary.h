#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Engine {
class Sprite;
}

namespace Vosk::Engine::UI {

class SpriteAtlas;

// Sprites by name, as designer records name them ("ICN_Gate_Multiply"). The
// game registers its atlases at start; a name no atlas holds gives no sprite
// and one warning.
class SpriteLibrary {
public:
    static void RegisterAtlas(std::shared_ptr<SpriteAtlas> atlas);
    static std::shared_ptr<const Sprite> Find(std::string_view name);
    // The slicing border of a sprite (zero for one drawn whole).
    static glm::vec4 BorderOf(std::string_view name);
    static bool Contains(std::string_view name);
    static std::vector<std::shared_ptr<SpriteAtlas>> Atlases();
};

}  // namespace Vosk::Engine::UI
