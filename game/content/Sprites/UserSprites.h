#pragma once
#include <memory>

namespace Vosk::Engine::UI {
class SpriteAtlas;
}

namespace Vosk::Content::Runtime {

// Profile icons of the player and the made-up opponents.
class UserSprites {
public:
    static std::shared_ptr<Engine::UI::SpriteAtlas> MakeAtlas();
};

}  // namespace Vosk::Content::Runtime
