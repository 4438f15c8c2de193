#pragma once
#include "vosk/engine/SdlBackend.h"

namespace Vosk::Tests {

// The window's backend, drawing only while `draw` is set: a test that looks at the last
// of many frames lets the others go undrawn, as drawing each in software is most of its
// time. What a frame shows does not hang on the frames drawn before it.
struct DrawOnRequestBackend : Engine::SdlBackend {
    using SdlBackend::SdlBackend;
    void Render(Engine::Scene& scene) override {
        if (draw) SdlBackend::Render(scene);
    }
    bool draw = true;
};

// Plays a window on this backend to `seconds`, drawing only the last frame.
template <class Window>
void RunUntilDrawingOnlyTheLast(Window& window, double seconds) {
    window.backend.draw = false;
    window.RunUntil(seconds - Window::STEP);
    window.backend.draw = true;
    window.RunUntil(seconds);
}

}  // namespace Vosk::Tests
