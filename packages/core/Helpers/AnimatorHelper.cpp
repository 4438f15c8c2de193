/*
 * Switches an animator on or off, restarting its animation only on the way on.
 */
#include "core/Helpers/AnimatorHelper.h"

#include "vosk/engine/Animator.h"

namespace Vosk::Core::Runtime {

void AnimatorHelper::SetActive(Engine::Animator& animator, bool active, std::string_view animationName) {
    if (active) animator.Play(animationName, 0, 0.0f);
    animator.SetEnabled(active);
}

}  // namespace Vosk::Core::Runtime
