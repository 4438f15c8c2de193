#pragma once
#include <glm/glm.hpp>

namespace Vosk::Engine {

// Size of the drawable area in pixels (origin bottom-left, y up) and the part
// of it not covered by notches or rounded corners.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // x, y, width, height in pixels.
    static glm::vec4 SafeArea();
    static void SetSafeArea(const glm::vec4& area);
};

}  // namespace Vosk::Engine
