#pragma once
#include <glm/glm.hpp>

namespace Vosk::Engine {

class Rigidbody;

// One active Rigidbody as a physics step sees it.
struct StepBody {
    Rigidbody* rigidbody = nullptr;
    glm::vec3 start{0.0f};
    glm::vec3 position{0.0f};
    // How game code moved the body since the last step left it; zero when unknown.
    glm::vec3 motion{0.0f};
    // 1 on each world axis the body may be pushed along, 0 where it is frozen.
    glm::vec3 freeAxes{1.0f};
    // How far the spreading moved the body, and its shapes' boxes with it,
    // before the pair search: the rest of its move still has to reach the boxes.
    glm::vec3 spread{0.0f};
    bool dynamic = false;
    // Part of a pile being spread out in the last step, and in this one; and
    // out of one for less than three seconds, while its moves are held back.
    bool wasCrowded = false;
    bool crowded = false;
    bool settling = false;
};

}  // namespace Vosk::Engine
