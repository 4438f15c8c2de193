#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "vosk/engine/HeadlessBackend.h"

namespace Vosk::Tests {

// A headless device with a finger: what the test does to the pointer reaches the game while
// the frame polls its events, as a real device's touches do.
class FingerBackend : public Engine::HeadlessBackend {
public:
    bool PollEvents() override {
        for (auto& touch : _pending) touch();
        _pending.clear();
        return true;
    }
    void Queue(std::function<void()> touch) { _pending.push_back(std::move(touch)); }

private:
    std::vector<std::function<void()>> _pending;
};

}  // namespace Vosk::Tests
