/*
 * Runs one frame in a fixed order: input, time, physics, updates, routines, late updates, release
 * of destroyed objects, drawing. While the backend is paused only polling and drawing happen, and
 * time does not advance.
 */
#include "vosk/engine/FrameLoop.h"

#include "vosk/engine/Backend.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Routines.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

namespace Vosk::Engine {
namespace {
std::function<void()>& InputHook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void(float)>& PhysicsStep() {
    static std::function<void(float)> step;
    return step;
}
}  // namespace

void FrameLoop::SetInputHook(std::function<void()> hook) { InputHook() = std::move(hook); }
void FrameLoop::SetPhysicsStep(std::function<void(float)> step) { PhysicsStep() = std::move(step); }

bool FrameLoop::RunFrame(Scene& scene, Backend& backend) {
    // Must come before polling and the input hook, or it would wipe the presses they deliver for
    // this frame.
    Input::BeginFrame();
    const bool open = backend.PollEvents();
    // Resumed later, the game goes on from the very frame it stood at.
    if (backend.IsPaused()) {
        backend.Render(scene);
        return open;
    }
    if (InputHook()) InputHook()();
    Time::Advance(backend.FrameTime());
    if (PhysicsStep()) PhysicsStep()(Time::DeltaTime());
    scene.Update();
    Routines::Step();
    scene.LateUpdate();
    // Waits until the update passes are over, and drops destroyed objects before drawing.
    scene.ReleaseDestroyed();
    backend.Render(scene);
    return open;
}

}  // namespace Vosk::Engine
