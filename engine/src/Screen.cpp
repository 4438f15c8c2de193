/*
 * Holds the screen size and safe area in one shared static; the safe area follows the size until
 * one is set explicitly.
 */
#include "vosk/engine/Screen.h"

namespace Vosk::Engine {
namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    bool customSafeArea = false;
    glm::vec4 safeArea{0, 0, 540, 960};
};
ScreenState& S() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }

void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
    if (!S().customSafeArea) S().safeArea = {0, 0, width, height};
}

glm::vec4 Screen::SafeArea() { return S().safeArea; }

void Screen::SetSafeArea(const glm::vec4& area) {
    // From here on SetSize leaves the safe area as it is.
    S().customSafeArea = true;
    S().safeArea = area;
}

}  // namespace Vosk::Engine
