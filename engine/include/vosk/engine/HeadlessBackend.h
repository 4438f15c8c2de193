#pragma once
#include "vosk/engine/Backend.h"

namespace Vosk::Engine {

// No devices: a fixed frame step, no picture, no sound. Runs as fast as the
// game can, and with a seed every run is the same.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float fixedStep = 1.0f / 60.0f) : _step(fixedStep) {}
    bool IsHeadless() const override { return true; }
    bool Open(std::string&) override { return true; }
    bool PollEvents() override { return true; }
    float FrameTime() override { return _step; }
    void Render(Scene&) override {}
    bool Screenshot(const std::string&, std::string& error) override {
        error = "screenshots need the window (run without --headless)";
        return false;
    }

private:
    float _step;
};

}  // namespace Vosk::Engine
