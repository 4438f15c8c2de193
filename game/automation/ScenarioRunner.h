#pragma once
#include <functional>
#include <string>
#include <vector>

#include "automation/Scenario.h"

namespace Vosk::Automation {

// Plays a scenario into the game: at the start of every frame it applies the
// steps whose time has come. Input steps feed the engine's input; the rest go
// to the handlers the host gives.
class ScenarioRunner {
public:
    struct Handlers {
        std::function<void(const std::string& line)> console;
        std::function<void(const std::string& objectName)> click;
        std::function<void(const std::string& file)> screenshot;
        std::function<void()> quit;
    };

    ScenarioRunner(Scenario scenario, Handlers handlers);

    // Applies every step due at `unscaledTime`; call once per frame before the
    // game moves.
    void ApplyDue(double unscaledTime);
    bool Finished() const { return _next >= _scenario.Steps().size() && _afterFrame.empty(); }

private:
    void Apply(const ScenarioStep& step);

    Scenario _scenario;
    Handlers _handlers;
    std::size_t _next = 0;
    // Second halves of taps and key strokes, applied in the following frame.
    std::vector<std::function<void()>> _afterFrame;
};

}  // namespace Vosk::Automation
