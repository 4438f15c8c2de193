#pragma once
#include <memory>

namespace Vosk::Engine::UI {
class SpriteAtlas;
}

namespace Vosk::Content::Runtime {

// The tutorial's pointing hand, resting and pressing.
class TutorialSprites {
public:
    static std::shared_ptr<Engine::UI::SpriteAtlas> MakeAtlas();
};

}  // namespace Vosk::Content::Runtime
