#pragma once
// The GL entry points the renderer draws with: libepoxy on the desktop, the
// WebGL 2 bindings (GLES 3.0) in the browser. Keep renderer code to what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Vosk::Engine::Gl {

inline bool IsDesktopGl() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace Vosk::Engine::Gl
