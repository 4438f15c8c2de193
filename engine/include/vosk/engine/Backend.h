#pragma once
#include <string>

namespace Vosk::Engine {

class Scene;

// The devices under the game: a window with GPU, audio and input, or nothing
// at all for headless runs.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    // False with `error` set when the devices cannot be opened.
    virtual bool Open(std::string& error) = 0;
    // Feeds this frame's input; false once the player closed the window.
    virtual bool PollEvents() = 0;
    // Real seconds the last frame took (a fixed step when headless).
    virtual float FrameTime() = 0;
    // The player has left the game (a window minimised or out of focus): the
    // frame loop keeps the picture but lets no time pass. Never when headless.
    virtual bool IsPaused() const { return false; }
    virtual void Render(Scene& scene) = 0;
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace Vosk::Engine
