/*
 * Collects the state of a run into one JSON object. Engine-wide figures such as time, seed, log
 * and render counters come from static engine classes, and the game's own sections are built from
 * its installer. The installer exists only after Game::Start has built the start scene, so no
 * report can be made before that. Nothing is written to disk here; Game::WriteReport turns the
 * result into text.
 */
#include "app/GameReport.h"

#include <string>
#include <typeinfo>

#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "cheat-console/CheatConsoleView.h"
#include "core/Helpers/TypeNameHelper.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "installers/AppInstaller.h"
#include "report/AudioReport.h"
#include "report/GateReport.h"
#include "report/MagicReport.h"
#include "report/OpponentReport.h"
#include "report/ProgressionReport.h"
#include "report/ScreenReport.h"
#include "report/TimerReport.h"
#include "report/TutorialReport.h"
#include "report/UIReport.h"
#include "report/UnitReport.h"
#include "report/VfxReport.h"
#include "report/WallReport.h"
#include "vosk/engine/Analytics.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/RenderStats.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Time.h"

namespace Vosk::Report {
namespace {

using Json = nlohmann::ordered_json;

Json Services(const Installers::Runtime::AppInstaller& installer) {
    Json list = Json::array();
    const auto& services = installer.Services();
    for (std::size_t slot = 0; slot < services.size(); ++slot) {
        // Each slot must hold a service, as the pointer is dereferenced without a check. Through
        // the reference, typeid names the object's actual class rather than the interface it is
        // stored as.
        const auto& service = *services[slot];
        list.push_back({{"slot", slot},
                        {"interface", Installers::Runtime::AppInstaller::InterfaceName(slot)},
                        {"class", Core::Runtime::TypeNameHelper::ShortName(typeid(service))}});
    }
    return list;
}

Json LogLines() {
    // Starting from an array makes an empty log come out as []; a default Json would be written as
    // null.
    Json list = Json::array();
    for (const auto& line : Engine::Log::Lines()) {
        // The text goes in as it is. The JSON library looks at its encoding only when dumping,
        // where Game::WriteReport has bad bytes replaced.
        list.push_back({{"level", Engine::Log::LevelName(line.level)}, {"text", line.text}});
    }
    return list;
}

// The window's figures and the counters its overlay shows.
Json Render() {
    Json counters = Json::object();
    for (int i = 0; i < Engine::RenderStats::CounterCount(); ++i) {
        // Labels serve as keys, so two counters with the same label would leave only the later
        // value.
        counters[Engine::RenderStats::CounterLabel(i)] = Engine::RenderStats::CounterValue(i);
    }
    return {{"frames", Engine::RenderStats::Frames()},
            {"drawCalls", Engine::RenderStats::DrawCalls()},
            {"drawCallsMax", Engine::RenderStats::MaxDrawCalls()},
            {"frameMsAvg", Engine::RenderStats::AverageFrameMilliseconds()},
            {"counters", counters}};
}

}  // namespace

Json BuildGameReport(const App::Game& game) {
    // Starts as null and becomes an object at the first assignment. The ordered type keeps keys in
    // the order they are first set, so moving a line below moves its section in the written
    // report.
    Json report;
    report["frames"] = Engine::Time::FrameCount();
    report["time"] = Engine::Time::TimeSinceStart();
    report["unscaledTime"] = Engine::Time::UnscaledTime();
    report["timeScale"] = Engine::Time::TimeScale();
    report["seed"] = Engine::Random::Seed();
    report["services"] = Services(game.Installer());
    report["timers"] = {{"pooled", Core::Runtime::VoskRoutineRunner::PooledCount()},
                        {"running", Core::Runtime::VoskRoutineRunner::RunningCount()}};
    // Game::ShouldStop looks at this same list: under quitAfterFight the run ends once it is not
    // empty.
    report["fights"] = Fights(game.Installer());
    report["units"] = Units(game.Installer());
    report["log"] = LogLines();
    report["analytics"] = Engine::Analytics::Events();
    const auto* console = CheatConsole::Runtime::CheatConsole::View();
    report["render"] = Render();
    report["input"] = {{"presses", Engine::Input::Presses()},
                       {"releases", Engine::Input::Releases()},
                       {"keys", Engine::Input::KeysSeen()}};
    // Without a console view the section is still there, with an empty history and open set to
    // false, so readers need no special case.
    report["console"] = {{"history", console ? console->History() : std::vector<std::string>{}},
                         {"open", console && console->IsPanelShown()}};
    report["currencies"] = ProgressionReport::Currencies(game.Installer());
    report["user"] = ProgressionReport::User(game.Installer());
    report["arena"] = ProgressionReport::Arena(game.Installer());
    report["cards"] = ProgressionReport::Cards(game.Installer());
    report["flow"] = ProgressionReport::Flow(game.Installer());
    report["wall"] = WallSection();
    report["timer"] = TimerSection(game.Installer());
    report["opponent"] = OpponentSection(game.Installer());
    report["screen"] = ScreenSection(game.Installer());
    report["hand"] = HandSection(game.Installer());
    report["ui"] = BuildUIReport();
    // Unlike its neighbours this call gets the whole report and adds to it directly, so it must
    // run while the report is already an object.
    GateReport::AddTo(report, game.Installer());
    report["audio"] = AudioSection(game.Installer());
    report["vfx"] = VfxSection();
    report["magic"] = MagicSection(game.Installer());
    report["tutorial"] = TutorialSection(game.Installer());
    return report;
}

}  // namespace Vosk::Report
