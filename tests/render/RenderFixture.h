#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Scene.h"
#include "vosk/engine/SdlBackend.h"

namespace Vosk::Tests {

// A frame read back from the window: rows top to bottom, RGBA.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // (0, 0) is the bottom-left pixel, as screen points are.
    glm::ivec4 At(int x, int y) const;
    // Pixels within `tolerance` (per channel) of `color`.
    int Count(const glm::ivec3& color, int tolerance) const;
    int CountIn(const glm::ivec4& rect, const glm::ivec3& color, int tolerance) const;
};

using PixelTest = std::function<bool(const glm::ivec4&)>;

// Pixels passing `test` in the square of `half` pixels around where the main camera sees
// `world`; the part of the square off the frame counts none.
int CountAround(const Frame& frame, const glm::vec3& world, int half, const PixelTest& test);

// The window backend on the offscreen video driver (EGL, no X server) and the
// dummy sound card, with a scene to draw.
class RenderFixture {
public:
    RenderFixture(int width = 540, int height = 960);
    Engine::Scene& scene() { return *_scene; }
    Engine::SdlBackend& backend() { return *_backend; }
    // The camera behind the player's end, looking down the lane (+z).
    Engine::GameObject* AddCamera(const glm::vec3& position = {0.0f, 9.0f, -12.0f}, float pitchDegrees = 35.0f);
    Frame Draw();

private:
    std::unique_ptr<Engine::Scene> _scene;
    std::unique_ptr<Engine::SdlBackend> _backend;
};

}  // namespace Vosk::Tests
