#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Automation {

enum class ScenarioAction { Console, Press, Move, Release, Tap, Click, Touches, Key, Type, Screenshot, Quit };

struct ScenarioStep {
    double time = 0;  // unscaled seconds since start
    ScenarioAction action = ScenarioAction::Quit;
    glm::vec2 point{0.0f};
    int count = 0;
    std::string text;  // console line, object name, key name, typed text or file
    int line = 0;
};

// A scenario script: one action per line, "at <seconds> <action> [arguments]",
// blank lines and lines starting with '#' ignored. Parsing checks every line
// before the run starts, so a typo never surfaces halfway through a fight.
class Scenario {
public:
    // Nothing, with `error` naming the line, when the text is malformed.
    static std::optional<Scenario> Parse(const std::string& text, const std::string& sourceName, std::string& error);

    const std::vector<ScenarioStep>& Steps() const { return _steps; }

private:
    std::vector<ScenarioStep> _steps;
};

}  // namespace Vosk::Automation
