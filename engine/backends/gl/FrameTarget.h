#pragma once
#include <cstdint>
#include <vector>

#include "gl/Gl.h"

namespace Vosk::Engine::Gl {

// The game's picture at the game area's size. The scene is drawn here and then
// copied into the letterboxed window, so a screenshot always reads the last
// finished frame, whatever the window has done since.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    bool Resize(int width, int height);
    void Bind() const;
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Copies the picture into the window's framebuffer at x, y.
    void Present(int x, int y) const;
    // Rows top to bottom, opaque RGBA, of the frame as finished: waits for the
    // drawing still queued.
    void Read(std::vector<std::uint8_t>& rgba) const;

private:
    void Release();

    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace Vosk::Engine::Gl
