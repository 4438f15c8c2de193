/*
 * Keeps the frame in an offscreen framebuffer with a colour and a depth-stencil renderbuffer.
 * Resize must succeed before Bind, Present or Read is useful; Bind directs drawing here, Present
 * copies the colour to the window and Read brings it back to memory. The stored size drives the
 * viewport, the copy and the read alike.
 */
#include "gl/FrameTarget.h"

#include <algorithm>

namespace Vosk::Engine::Gl {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteRenderbuffers(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    // Zeroed names and size make a second Release harmless and force the next Resize to build
    // afresh.
    _framebuffer = _color = _depth = 0;
    _width = _height = 0;
}

bool FrameTarget::Resize(int width, int height) {
    // Called for each frame, so an unchanged size must cost nothing; storage is rebuilt only when
    // the size differs or there is no framebuffer.
    if (width == _width && height == _height && _framebuffer) return true;
    Release();
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    // Recorded only once the framebuffer is complete, so a failed size is tried again on the next
    // call.
    _width = width;
    _height = height;
    return true;
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

void FrameTarget::Present(int x, int y) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination have the same size, so pixels are copied one to one without scaling.
    glBlitFramebuffer(0, 0, _width, _height, x, y, x + _width, y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Read(std::vector<std::uint8_t>& rgba) const {
    const auto rowBytes = static_cast<std::size_t>(_width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(_height));
    // Mesa's llvmpipe rasterizes on worker threads and, once the picture is no
    // longer the draw target (it has been presented since), hands glReadPixels
    // the renderbuffer without waiting for them: a loaded machine reads the
    // frame before. Waiting for every queued command first reads the finished one.
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(bottomUp.size());
    for (int row = 0; row < _height; ++row) {
        // GL hands over the bottom row first. With a height of 3, output row 0 comes from row 2
        // and row 2 from row 0.
        std::copy_n(&bottomUp[static_cast<std::size_t>(_height - 1 - row) * rowBytes], rowBytes,
                    &rgba[static_cast<std::size_t>(row) * rowBytes]);
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

}  // namespace Vosk::Engine::Gl
