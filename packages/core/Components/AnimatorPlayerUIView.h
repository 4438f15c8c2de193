#pragma once
#include <string_view>

#include "core/Components/View.h"

namespace Vosk::Engine {
class Animator;
}

namespace Vosk::Core::Runtime {

class VoskTimer;

// Plays one animation of its animator at a time: a request while a play is
// running is ignored, and the animator runs only while a play is in progress.
class AnimatorPlayerUIView : public View {
public:
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    void Awake() override;
    void OnDestroy() override;

    void Play(std::string_view animationName = "Animation");
    void Stop();

    bool IsPlaying() const { return _ongoingTimer != nullptr; }
    float AnimationDuration() const { return _animationDuration; }

private:
    Engine::Animator* _animator = nullptr;
    float _animationDuration = 0.0f;
    VoskTimer* _ongoingTimer = nullptr;
};

}  // namespace Vosk::Core::Runtime
