#include "core/Components/AnimatorPlayerUIView.h"

#include "core/VoskRoutines/VoskRoutineRunner.h"

namespace Vosk::Core::Runtime {
namespace {
// A play lasts a little longer than its clip, so the clip always reaches its end.
constexpr float PLAY_MARGIN = 0.1f;
}  // namespace

void AnimatorPlayerUIView::SetAnimationDuration(float clipLength) { _animationDuration = clipLength + PLAY_MARGIN; }

void AnimatorPlayerUIView::Play(std::string_view /*animationName*/) {
    if (_ongoingTimer) return;
    _ongoingTimer = VoskRoutineRunner::Run(this, _animationDuration, nullptr, [this] { Stop(); });
}

void AnimatorPlayerUIView::Stop() { _ongoingTimer = nullptr; }

// A timer holding `this` must not outlive the view.
void AnimatorPlayerUIView::OnDestroy() {
    if (_ongoingTimer) _ongoingTimer->Stop(this);
    _ongoingTimer = nullptr;
}

}  // namespace Vosk::Core::Runtime
