#pragma once
#include <string_view>

#include "core/Components/View.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class Animator;
}

namespace Vosk::Core::Runtime {

class VoskTimer;

// Plays one animation of its animator at a time: a request while a play is
// running is ignored, and the animator runs only while a play is in progress.
class AnimatorPlayerUIView : public View {
public:
    // The animator it plays; when it wakes, a play lasts the animator's first
    // clip plus a margin.
    void SetAnimator(Engine::Animator* animator);
    // Seconds a play lasts: `clipLength` plus a margin (for players without an
    // animator of their own).
    void SetAnimationDuration(float clipLength);

    void Play(std::string_view animationName = "Animation");
    // Ends the play at once: the animator freezes.
    void Stop();

    bool IsPlaying() const;
    float AnimationDuration() const { return _animationDuration; }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    float _animationDuration = 0.1f;
    VoskTimer* _ongoingTimer = nullptr;
};

}  // namespace Vosk::Core::Runtime
