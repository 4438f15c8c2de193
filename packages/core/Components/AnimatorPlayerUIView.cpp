#include "core/Components/AnimatorPlayerUIView.h"

#include "core/Components/OwnTimer.h"
#include "core/Helpers/AnimatorHelper.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Animator.h"

namespace Vosk::Core::Runtime {
namespace {
// A play lasts a little longer than its clip, so the clip always reaches its end.
constexpr float PLAY_MARGIN = 0.1f;
}  // namespace

// Set before or after it wakes: the play lasts the animator's first clip.
void AnimatorPlayerUIView::SetAnimator(Engine::Animator* animator) {
    _animator = animator;
    if (animator && animator->ClipCount() > 0) SetAnimationDuration(animator->ClipLength(0));
}

void AnimatorPlayerUIView::Awake() { SetAnimator(_animator.Get()); }

void AnimatorPlayerUIView::SetAnimationDuration(float clipLength) { _animationDuration = clipLength + PLAY_MARGIN; }

bool AnimatorPlayerUIView::IsPlaying() const { return IsOwnTimerRunning(_ongoingTimer, this); }

void AnimatorPlayerUIView::Play(std::string_view animationName) {
    if (IsPlaying()) return;
    if (Engine::Animator* animator = _animator.Get()) AnimatorHelper::SetActive(*animator, true, animationName);
    _ongoingTimer = VoskRoutineRunner::Run(this, _animationDuration, nullptr, [this] { Stop(); });
}

void AnimatorPlayerUIView::Stop() {
    StopOwnTimer(_ongoingTimer, this);
    if (Engine::Animator* animator = _animator.Get()) AnimatorHelper::SetActive(*animator, false);
}

// A timer holding `this` must not outlive the view.
void AnimatorPlayerUIView::OnDestroy() { StopOwnTimer(_ongoingTimer, this); }

}  // namespace Vosk::Core::Runtime
