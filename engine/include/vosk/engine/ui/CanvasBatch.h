#pragma once
#include <vector>

#include "vosk/engine/ui/UIRect.h"

namespace Vosk::Engine::UI {

class Canvas;
class Graphic;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the nearest canvas above the graphic
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    UIRect clip;  // screen pixels, when clipped
};

// The graphics one batch canvas draws, in drawing order: depth first through
// the hierarchy, parents before children, earlier siblings first. Drawing and
// hit-testing both walk this list, so what is on top is what is hit.
class CanvasBatch {
public:
    static void Collect(Canvas& batch, std::vector<UIDrawItem>& out);
};

}  // namespace Vosk::Engine::UI
