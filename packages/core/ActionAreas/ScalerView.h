#pragma once
#include <glm/vec3.hpp>

#include "vosk/engine/Component.h"

namespace Vosk::Core::Runtime {

class VoskTimer;

// Grows its object a little while something stands on it, and back when it leaves.
class ScalerView : public Engine::Component {
public:
    static constexpr float SCALE_DURATION = 0.2f;
    static constexpr float SCALED_UP = 1.2f;

    ~ScalerView() override;

    void Awake() override;
    // Over SCALE_DURATION from the scale it was made with to SCALED_UP times it (up), or
    // to the scale it was made with (down, which is there at once).
    void Scale(bool up);

    glm::vec3 InitialScale() const { return _initialScale; }

private:
    glm::vec3 _initialScale{1.0f};
    VoskTimer* _ongoingScaleRoutine = nullptr;
};

}  // namespace Vosk::Core::Runtime
