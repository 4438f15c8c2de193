#pragma once
#include <functional>
#include <memory>
#include <string>

#include "vosk/engine/Backend.h"

namespace Vosk::Engine {

// The browser: a WebGL 2 context on the page's canvas, touch, mouse and keys
// through Emscripten's HTML5 API. The canvas fills its box on the page at the
// device's pixel ratio; the game area keeps the aspect it opened with and is
// letterboxed inside. The browser drives the frames (its animation frame), so
// the frame loop runs one frame per call and never waits.
// Nothing of Emscripten or GL shows through this header.
class WebBackend : public Backend {
public:
    explicit WebBackend(int width = 540, int height = 960, std::string canvasSelector = "#canvas");
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Mounts the browser's lasting storage (IndexedDB) at `path`, reads what
    // an earlier visit left there and then calls `ready` (true when it
    // could be read). Each later file write is copied back to it.
    static void MountPersistentFolder(const std::string& path, std::function<void(bool)> ready);

    bool IsHeadless() const override { return false; }
    // False with one clear message when the browser has no WebGL 2.
    bool Open(std::string& error) override;
    bool PollEvents() override;
    float FrameTime() override;
    // Every frame then advances the game by exactly `seconds` (0: real time).
    void SetFixedFrameTime(float seconds);
    void Render(Scene& scene) override;
    bool Screenshot(const std::string& path, std::string& error) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Vosk::Engine
