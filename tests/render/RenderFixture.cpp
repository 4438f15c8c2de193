/*
 * Draws a scene into an offscreen window and hands the pixels back as a Frame that tests can
 * sample and count. Construction opens the window, a test fills the scene and adds a camera, and
 * Draw renders and copies the result out. CountAround projects through the current main camera, so
 * that must still be the one the frame was drawn with.
 */
#include "RenderFixture.h"

#include <cstdlib>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "vosk/engine/Camera.h"

namespace Vosk::Tests {

glm::ivec4 Frame::At(int x, int y) const {
    // Rows are stored from the top, so y is flipped: in a frame 960 high, y 0 reads row 959. Both
    // coordinates must lie inside the frame.
    const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

int Frame::Count(const glm::ivec3& color, int tolerance) const { return CountIn({0, 0, width, height}, color, tolerance); }

// The rect is left, bottom, width and height, not two corners.
int Frame::CountIn(const glm::ivec4& rect, const glm::ivec3& color, int tolerance) const {
    int count = 0;
    for (int y = rect.y; y < rect.y + rect.w; ++y) {
        for (int x = rect.x; x < rect.x + rect.z; ++x) {
            const glm::ivec4 p = At(x, y);
            if (std::abs(p.x - color.x) <= tolerance && std::abs(p.y - color.y) <= tolerance && std::abs(p.z - color.z) <= tolerance) ++count;
        }
    }
    return count;
}

int CountAround(const Frame& frame, const glm::vec3& world, int half, const PixelTest& test) {
    const glm::vec3 seen = Engine::Camera::Main()->WorldToScreenPoint(world);
    int count = 0;
    for (int y = static_cast<int>(seen.y) - half; y <= static_cast<int>(seen.y) + half; ++y) {
        for (int x = static_cast<int>(seen.x) - half; x <= static_cast<int>(seen.x) + half; ++x) {
            // Bounds come first because At does not check them.
            if (x >= 0 && y >= 0 && x < frame.width && y < frame.height && test(frame.At(x, y))) ++count;
        }
    }
    return count;
}

RenderFixture::RenderFixture(int width, int height) {
    // SDL picks its drivers from these when it starts, so they are set before Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _scene = std::make_unique<Engine::Scene>();
    _backend = std::make_unique<Engine::SdlBackend>(width, height);
    std::string error;
    if (!_backend->Open(error)) throw std::runtime_error("the offscreen window does not open: " + error);
}

Engine::GameObject* RenderFixture::AddCamera(const glm::vec3& position, float pitchDegrees) {
    Engine::GameObject* object = _scene->CreateGameObject("Main Camera");
    object->transform().SetPosition(position);
    // A positive pitch tips the +z view downwards; 90 looks straight down.
    object->transform().SetRotation(glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0)));
    object->AddComponent<Engine::Camera>()->SetMain(true);
    return object;
}

Frame RenderFixture::Draw() {
    _backend->Render(*_scene);
    Frame frame;
    if (!_backend->ReadFrame(frame.rgba, frame.width, frame.height)) throw std::runtime_error("no frame was drawn");
    return frame;
}

}  // namespace Vosk::Tests
