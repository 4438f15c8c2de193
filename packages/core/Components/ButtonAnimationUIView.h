#pragma once
#include <glm/glm.hpp>

#include "core/Components/View.h"
#include "vosk/engine/AnimationCurve.h"

namespace Vosk::Core::Runtime {

class VoskTimer;

// The little squash a button gives when pressed: its scale follows a curve
// for a moment. It hooks itself to the button on its object (a click button,
// else a press-down one); a press while it plays is ignored.
class ButtonAnimationUIView : public View {
public:
    float _duration = 0.25f;
    // Scale factor over the animation's progress 0..1: a quick dip and back.
    Engine::AnimationCurve _curve{{{0.0f, 1.0f}, {0.4f, 0.9f}, {1.0f, 1.0f}}};

    void PlayAnimation();
    bool IsPlaying() const;

    void Awake() override;
    void OnDestroy() override;

private:
    VoskTimer* _ongoingAnimation = nullptr;
    glm::vec3 _defaultScale{1.0f};
};

}  // namespace Vosk::Core::Runtime
