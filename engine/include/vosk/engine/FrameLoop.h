#pragma once
#include <functional>

namespace Vosk::Engine {

class Backend;
class Scene;

// One frame in the engine's fixed order: input, physics, Update (then the
// multi-frame routines), LateUpdate, release of destroyed objects, render.
class FrameLoop {
public:
    // Returns false once the backend reports that the player closed the game.
    static bool RunFrame(Scene& scene, Backend& backend);
    // Work that must see this frame's input before anything moves (the
    // scenario script feeds its input here).
    static void SetInputHook(std::function<void()> hook);
    static void SetPhysicsStep(std::function<void(float deltaTime)> step);
};

}  // namespace Vosk::Engine
