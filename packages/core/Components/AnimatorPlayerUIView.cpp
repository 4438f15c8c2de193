#include "core/Components/AnimatorPlayerUIView.h"

#include "core/Helpers/AnimatorHelper.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Animator.h"

namespace Vosk::Core::Runtime {
namespace {
// A play lasts a little longer than its clip, so the clip always reaches its end.
constexpr float PLAY_MARGIN = 0.1f;
}  // namespace

void AnimatorPlayerUIView::Awake() {
    const float clipLength = _animator && _animator->ClipCount() > 0 ? _animator->ClipLength(0) : 0.0f;
    _animationDuration = clipLength + PLAY_MARGIN;
}

void AnimatorPlayerUIView::Play(std::string_view animationName) {
    if (_ongoingTimer) return;
    if (_animator) AnimatorHelper::SetActive(*_animator, true, animationName);
    _ongoingTimer = VoskRoutineRunner::Run(this, _animationDuration, nullptr, [this] { Stop(); });
}

void AnimatorPlayerUIView::Stop() {
    _ongoingTimer = nullptr;
    if (_animator) AnimatorHelper::SetActive(*_animator, false);
}

// The timer holds `this`, so it must not outlive the view.
void AnimatorPlayerUIView::OnDestroy() {
    if (_ongoingTimer) _ongoingTimer->Stop(this);
    _ongoingTimer = nullptr;
}

}  // namespace Vosk::Core::Runtime
