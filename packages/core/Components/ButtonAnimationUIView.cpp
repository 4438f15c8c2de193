/*
 * Plays a short scale animation when the button on the same object is pressed. Awake stores the
 * resting scale and subscribes to the button; a press starts a timer whose steps multiply that
 * scale by the curve, and whose end restores it.
 */
#include "core/Components/ButtonAnimationUIView.h"

#include "core/Components/ClickDownButtonUIView.h"
#include "core/Components/OwnTimer.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/ui/Button.h"

namespace Vosk::Core::Runtime {

void ButtonAnimationUIView::Awake() {
    _defaultScale = transform().LocalScale();
    if (auto* button = gameObject().GetComponent<Engine::UI::Button>()) {
        button->OnClick() += [this] { PlayAnimation(); };
    } else if (auto* clickDown = gameObject().GetComponent<ClickDownButtonUIView>()) {
        clickDown->OnClick() += [this] { PlayAnimation(); };
    }
}

bool ButtonAnimationUIView::IsPlaying() const { return IsOwnTimerRunning(_ongoingAnimation, this); }

void ButtonAnimationUIView::PlayAnimation() {
    if (IsPlaying()) return;
    // Each step starts from the stored scale, not the current one, so the factors do not pile up:
    // a resting scale of 2 at progress 0.4 gives 2 * 0.9 = 1.8.
    _ongoingAnimation = VoskRoutineRunner::Run(
        this, _duration, [this](float t) { transform().SetLocalScale(_defaultScale * _curve.Evaluate(t)); },
        [this] {
            // Puts back the exact resting scale even if the curve is set to end on a factor other
            // than 1.
            transform().SetLocalScale(_defaultScale);
            _ongoingAnimation = nullptr;
        });
}

// The timer's callbacks hold `this`: a button destroyed mid-way must stop them.
void ButtonAnimationUIView::OnDestroy() { StopOwnTimer(_ongoingAnimation, this); }

}  // namespace Vosk::Core::Runtime
