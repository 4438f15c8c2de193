#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vosk/engine/Backend.h"

namespace Vosk::Engine {

// The window: SDL2 with an OpenGL 3.3 core context, SDL2_mixer sound, mouse,
// touch and keyboard. The game area keeps the aspect of the size it opened
// with; a window of another shape shows it letterboxed, and the screen the
// game sees (Screen::Width/Height, pointer positions) is that area in drawable
// pixels. Keys of its own: F3 stats overlay, F11 full screen, F12 screenshot.
// Nothing of SDL or GL shows through this header.
class SdlBackend : public Backend {
public:
    explicit SdlBackend(int width = 540, int height = 960, std::string title = "Wall Rush");
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsHeadless() const override { return false; }
    // False with one clear message when there is no display or no OpenGL 3.3.
    // No sound card only warns.
    bool Open(std::string& error) override;
    bool PollEvents() override;
    // Waits out the rest of the frame at the target frame rate, then returns
    // the real seconds since the last call (the frame loop caps it).
    float FrameTime() override;
    // Every frame then advances the game by exactly `seconds` and is drawn at
    // once, without waiting for the frame rate: a seeded run plays the same
    // whatever the machine's speed (render tests, scripted pictures). 0 is real time.
    void SetFixedFrameTime(float seconds);
    void Render(Scene& scene) override;
    // The last drawn frame as a PNG.
    bool Screenshot(const std::string& path, std::string& error) override;

    // The last drawn frame, rows top to bottom, RGBA; false before the first.
    bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) const;
    bool StatsOverlayVisible() const;
    void SetStatsOverlayVisible(bool visible);
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    bool HasAudio() const;
    // While the window is minimised, hidden or out of focus: the sound is
    // paused and a frame only waits for the window's events and redraws.
    bool IsPaused() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Vosk::Engine
