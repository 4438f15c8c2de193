#pragma once
#include "vosk/engine/Canvas2D.h"

namespace Vosk::Engine::Gl {

// Frame time, draw calls and objects in the top-left corner, over everything.
class StatsOverlay {
public:
    StatsOverlay();
    bool Visible() const { return _canvas.visible; }
    void SetVisible(bool visible) { _canvas.visible = visible; }

private:
    void Paint(Canvas2D& canvas) const;

    Canvas2D _canvas;
};

}  // namespace Vosk::Engine::Gl
