#include "gl/GameArea.h"

#include <algorithm>

namespace Vosk::Engine::Gl {

GameArea GameArea::Fit(int drawableWidth, int drawableHeight, float aspect, Insets keepClear) {
    // Insets that would leave no room are a bad report from the platform, not
    // a reason to draw nothing: the whole drawable is used instead.
    int freeWidth = drawableWidth - std::max(0, keepClear.left) - std::max(0, keepClear.right);
    int freeHeight = drawableHeight - std::max(0, keepClear.top) - std::max(0, keepClear.bottom);
    if (freeWidth < 1 || freeHeight < 1) {
        keepClear = {};
        freeWidth = drawableWidth;
        freeHeight = drawableHeight;
    }
    freeWidth = std::max(1, freeWidth);
    freeHeight = std::max(1, freeHeight);
    GameArea area;
    area.width = std::min(freeWidth, static_cast<int>(static_cast<float>(freeHeight) * aspect + 0.5f));
    area.height = std::min(freeHeight, static_cast<int>(static_cast<float>(area.width) / aspect + 0.5f));
    area.width = std::max(1, area.width);
    area.height = std::max(1, area.height);
    area.x = std::max(0, keepClear.left) + (freeWidth - area.width) / 2;
    area.y = std::max(0, keepClear.bottom) + (freeHeight - area.height) / 2;
    return area;
}

}  // namespace Vosk::Engine::Gl
