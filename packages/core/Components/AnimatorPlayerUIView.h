#pragma once
#include <string_view>

#include "core/Components/View.h"

namespace Vosk::Core::Runtime {

class VoskTimer;

// Plays one animation of its animator at a time: a request while a play is
// running is ignored, and the animator runs only while a play is in progress.
class AnimatorPlayerUIView : public View {
public:
    // Seconds a play lasts: the first clip's length plus a margin.
    void SetAnimationDuration(float clipLength);

    void Play(std::string_view animationName = "Animation");
    void Stop();

    bool IsPlaying() const { return _ongoingTimer != nullptr; }
    float AnimationDuration() const { return _animationDuration; }

    void OnDestroy() override;

private:
    float _animationDuration = 0.1f;
    VoskTimer* _ongoingTimer = nullptr;
};

}  // namespace Vosk::Core::Runtime
