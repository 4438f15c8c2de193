/*
 * Plays a scenario's steps in list order against unscaled time, sending them to the engine's input
 * or to host handlers. A call first runs the releases queued by the call before it, then applies
 * the steps now due, which may queue new releases. The cursor only moves forward, so a step runs
 * once, and a step listed out of time order holds back those behind it.
 */
#include "automation/ScenarioRunner.h"

#include "vosk/engine/Input.h"

namespace Vosk::Automation {

using Engine::Input;

namespace {
// Due once the frame starts at or after its time; the tolerance absorbs the
// rounding of a fixed step that is not a power of two.
constexpr double kTimeTolerance = 1e-6;
}

ScenarioRunner::ScenarioRunner(Scenario scenario, Handlers handlers)
    : _scenario(std::move(scenario)), _handlers(std::move(handlers)) {}

void ScenarioRunner::ApplyDue(double unscaledTime) {
    // Taken out before running, so a release queued by a step below waits for the next call.
    auto pending = std::move(_afterFrame);
    // A moved-from vector is only promised to be valid, so it is emptied explicitly.
    _afterFrame.clear();
    for (auto& action : pending) action();
    // Several steps can be due at once: with times 0.1, 0.2 and 0.5, a first call at 0.2 applies
    // two.
    const auto& steps = _scenario.Steps();
    while (_next < steps.size() && steps[_next].time <= unscaledTime + kTimeTolerance) Apply(steps[_next++]);
}

void ScenarioRunner::Apply(const ScenarioStep& step) {
    switch (step.action) {
        case ScenarioAction::Console:
            // Calling an empty std::function throws, so a step without its handler is skipped.
            if (_handlers.console) _handlers.console(step.text);
            break;
        case ScenarioAction::Press:
            Input::Press(step.point);
            break;
        case ScenarioAction::Move:
            Input::Move(step.point);
            break;
        case ScenarioAction::Release:
            Input::Release(step.point);
            break;
        case ScenarioAction::Tap: {
            Input::Press(step.point);
            // Copied so that the delayed release does not depend on the step reference.
            const glm::vec2 point = step.point;
            _afterFrame.push_back([point] { Input::Release(point); });
            break;
        }
        case ScenarioAction::Click:
            if (_handlers.click) _handlers.click(step.text);
            break;
        case ScenarioAction::Touches:
            Input::SetTouchCount(step.count);
            break;
        case ScenarioAction::Key: {
            Input::KeyDown(step.text);
            const std::string key = step.text;
            _afterFrame.push_back([key] { Input::KeyUp(key); });
            break;
        }
        case ScenarioAction::Type:
            Input::TypeText(step.text);
            break;
        case ScenarioAction::Screenshot:
            if (_handlers.screenshot) _handlers.screenshot(step.text);
            break;
        case ScenarioAction::Quit:
            if (_handlers.quit) _handlers.quit();
            break;
    }
}

}  // namespace Vosk::Automation
