#pragma once
#include <memory>

namespace Vosk::Engine::UI {
class SpriteAtlas;
}

namespace Vosk::Content::Runtime {

// The main menu: currencies, trophy, lock, footer tabs, the small action icons, the footer backs and the arena emblems.
class MenuSprites {
public:
    static std::shared_ptr<Engine::UI::SpriteAtlas> MakeAtlas();
};

}  // namespace Vosk::Content::Runtime
