#pragma once
#include <memory>

namespace Vosk::Engine::UI {
class SpriteAtlas;
}

namespace Vosk::Content::Runtime {

// Unit icons per team and tier (tiers above 2 are grande and wear a crown).
class UnitSprites {
public:
    static std::shared_ptr<Engine::UI::SpriteAtlas> MakeAtlas();
};

}  // namespace Vosk::Content::Runtime
