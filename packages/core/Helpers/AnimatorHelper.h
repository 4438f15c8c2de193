#pragma once
#include <string_view>

namespace Vosk::Engine {
class Animator;
}

namespace Vosk::Core::Runtime {

class AnimatorHelper {
public:
    // Switching on plays `animationName` from its start; switching off freezes
    // the animator where it is, without rewinding.
    static void SetActive(Engine::Animator& animator, bool active, std::string_view animationName = "Animation");
};

}  // namespace Vosk::Core::Runtime
