#pragma once
#include <memory>

namespace Vosk::Engine::UI {
class SpriteAtlas;
}

namespace Vosk::Content::Runtime {

// Plain shapes every screen uses: white, a circle, a rounded rectangle to slice, a fade.
class CommonSprites {
public:
    static std::shared_ptr<Engine::UI::SpriteAtlas> MakeAtlas();
};

}  // namespace Vosk::Content::Runtime
