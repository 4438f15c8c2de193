#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "features/UI/PickCardUIView.h"
#include "features/UI/PickCardsUIView.h"
#include "integration/gates/GateFight.h"
#include "services/GameTimer/GameTimerService.h"
#include "services/Tutorials/TutorialService.h"
#include "services/UI/HUDUIService.h"
#include "services/Unit/UnitService.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "tutorials/PointerUIView.h"
#include "tutorials/TutorialController.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/RectTransform.h"

using Json = nlohmann::ordered_json;
using Vosk::Services::Runtime::TutorialService;
using Vosk::Tests::TempDir;

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A new player: the real game on a data folder, touched through the device, who does
// what the hand shows and taps the box when it asks to be tapped.
struct Newcomer {
    explicit Newcomer(const TempDir& dir) {
        Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.File("data"), 4);
        game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        started = game->Start(backend, error);
        if (started) game->RunFrame();
    }

    TutorialService& Tutorial() const { return dynamic_cast<TutorialService&>(*game->Installer().TutorialService()); }
    Vosk::Services::Runtime::HUDUIService& Hud() const {
        return dynamic_cast<Vosk::Services::Runtime::HUDUIService&>(*game->Installer().HUDUIService());
    }
    Vosk::Services::Runtime::UnitService& Units() const {
        return dynamic_cast<Vosk::Services::Runtime::UnitService&>(*game->Installer().UnitService());
    }
    Vosk::Services::Runtime::GameTimerService& Timer() const {
        return dynamic_cast<Vosk::Services::Runtime::GameTimerService&>(*game->Installer().GameTimerService());
    }
    int Step() const { return Tutorial().CurrentStep(); }
    bool PointerShown() const { return Tutorial().Controller() && Tutorial().Controller()->IsPointerShown(); }
    Json Report() const { return game->Report(); }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) game->RunFrame();
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME) && !done(); ++i) game->RunFrame();
        return done();
    }
    void Touch(std::function<void()> touch) {
        backend.Queue(std::move(touch));
        game->RunFrame();
    }
    void Tap(glm::vec2 at) {
        Touch([at] { Vosk::Engine::Input::Press(at); });
        Touch([at] { Vosk::Engine::Input::Release(at); });
    }
    // The centre of the shown object of that name, or (-1, -1) while none is up.
    static glm::vec2 CentreOf(const std::string& name) {
        Vosk::Engine::UI::Canvas::ForceUpdateCanvases();
        for (auto* rect : Vosk::Engine::Scene::Current().FindObjectsOfType<Vosk::Engine::UI::RectTransform>()) {
            if (rect->gameObject().Name() == name) return rect->ScreenRect().Center();
        }
        return {-1.0f, -1.0f};
    }
    void TapBox() {
        const glm::vec2 at = CentreOf("TutorialBox");
        ASSERT_GE(at.x, 0.0f) << "no tutorial box at step " << Step();
        Tap(at);
    }
    // The hand's gesture: press where it taps, drag along its path to where it lets go.
    void FollowHand() {
        ASSERT_TRUE(PointerShown()) << "no hand at step " << Step();
        const auto& targets = Tutorial().Controller()->PointerUIViewInstance()->RectangleTargets();
        ASSERT_EQ(targets.size(), 3u);
        Drag(glm::vec2(targets[0].Position), glm::vec2(targets[2].Position));
    }
    void Drag(glm::vec2 from, glm::vec2 to) {
        Touch([from] { Vosk::Engine::Input::Press(from); });
        for (int i = 1; i <= 8; ++i) {
            const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / 8.0f);
            Touch([at] { Vosk::Engine::Input::Move(at); });
        }
        Touch([to] { Vosk::Engine::Input::Release(to); });
    }
    bool PointedSlotShown() const { return Hud().PickCards()->_pickCardUIViews[1]->gameObject().ActiveSelf(); }

    Vosk::Tests::FingerBackend backend;
    std::unique_ptr<Vosk::App::Game> game;
    bool started = false;
};

Json Texts(const Json& report) {
    Json texts = Json::array();
    for (const Json& text : report["ui"]["texts"]) texts.push_back(text["text"]);
    return texts;
}

bool Shows(const Json& report, const std::string& text) {
    for (const Json& shown : report["ui"]["texts"]) {
        if (shown["text"] == text) return true;
    }
    return false;
}

}  // namespace

// The whole first minute of a new player: the fight opens at once with the cannons held,
// every lesson waits for its gesture, a tap while the hand is up changes nothing, and the
// last tap stores the tutorial, starts the clock and frees the cannons.
TEST(TutorialFight, AFreshFolderOpensInTheTutorialAndFollowingTheHandCompletesIt) {
    TempDir dir;
    {
        Newcomer p(dir);
        ASSERT_TRUE(p.started);
        EXPECT_EQ(p.Hud().CurrentScreen(), "fight") << "straight into the fight, no menu and no matchmaking";
        EXPECT_EQ(p.Step(), 0);
        EXPECT_TRUE(Shows(p.Report(), "1/8"));
        EXPECT_FALSE(p.Units().SpawnersActivated());
        EXPECT_FALSE(p.Units().SpawnersMoving());
        EXPECT_FALSE(p.Timer().IsRunning()) << "the guided fight has no clock";

        ASSERT_TRUE(p.RunUntil([&] { return p.Step() == 1; }, 5.5f)) << "step 1 comes without input";
        EXPECT_EQ(p.Report()["units"]["player"].get<int>(), 0) << Texts(p.Report()).dump();
        ASSERT_TRUE(p.RunUntil([&] { return p.Step() == 2; }, 5.5f));
        EXPECT_TRUE(Shows(p.Report(), "3/8"));

        // The box is up beside the hand; tapping it must not skip the lesson.
        ASSERT_TRUE(p.PointerShown());
        p.TapBox();
        EXPECT_EQ(p.Step(), 2);

        p.FollowHand();
        EXPECT_FALSE(p.PointerShown()) << "a placed gate hides the hand";
        EXPECT_TRUE(p.Units().SpawnersActivated()) << "the cannons fire once the first gate stands";
        EXPECT_FALSE(p.Units().SpawnersMoving());
        ASSERT_TRUE(p.RunUntil([&] { return p.Step() == 3; }, 20.0f)) << "a unit runs through the gate";
        p.Run(2.0f);
        EXPECT_FALSE(p.PointedSlotShown()) << "the used slot is not refilled before the next fixed hand";
        EXPECT_EQ(p.Step(), 3) << "only a tap on the box moves on";
        p.TapBox();
        ASSERT_EQ(p.Step(), 4);
        EXPECT_TRUE(p.PointedSlotShown());

        p.FollowHand();
        ASSERT_TRUE(p.RunUntil([&] { return p.Step() == 5; }, 20.0f));
        p.FollowHand();
        EXPECT_EQ(p.Step(), 6) << "a cast meteor moves on at once";
        p.FollowHand();
        ASSERT_EQ(p.Step(), 7);
        EXPECT_FALSE(p.Units().SpawnersMoving());

        // A magic at the last step frees the cannons but leaves the box waiting. The slot the
        // hand showed is used; the fixed hand's first slot holds the same card.
        Vosk::CheatConsole::Runtime::CheatConsole::ExecuteCommand("setFlow 10");
        p.Run(0.1f);
        const glm::vec2 card = Newcomer::CentreOf("Card_0");
        const glm::vec2 drop(p.Tutorial().Controller()->PointerUIViewInstance()->RectangleTargets()[2].Position);
        p.Drag(card, drop);
        EXPECT_TRUE(p.Units().SpawnersMoving());
        EXPECT_EQ(p.Step(), 7);
        EXPECT_FALSE(p.Tutorial().TutorialCompleted());

        p.TapBox();
        EXPECT_TRUE(p.Tutorial().TutorialCompleted());
        EXPECT_TRUE(p.Timer().IsRunning()) << "the clock starts with the end of the tutorial";
        const Json report = p.Report();
        EXPECT_EQ(report["tutorial"]["completed"], true);
        EXPECT_EQ(report["tutorial"]["stepsWithText"], 8);
        EXPECT_EQ(report["screen"], "fight") << "the first fight goes on";
    }
    EXPECT_NE(Vosk::Tests::ReadFile(dir.File("data/saveData/tutorialService.txt")).find("\"TutorialCompleted\": true"),
              std::string::npos);

    // A start of its own, as the next day's: the game opens on the menu.
    const Vosk::Tests::GameRun again = Vosk::Tests::RunWallrush(dir, {"--max-time", "1"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.report["screen"], "mainMenu");
    EXPECT_EQ(again.report["tutorial"]["completed"], true);
    EXPECT_EQ(again.report["fights"].size(), 0u);
}

namespace {

// A clock in its first minute of the regular phase: "01:5x".
bool ShowsAFreshClock(const Json& report) {
    for (const Json& shown : report["ui"]["texts"]) {
        const std::string text = shown["text"];
        if (text.size() == 5 && text.rfind("01:5", 0) == 0) return true;
    }
    return false;
}

struct CompletionCase {
    const char* name;
    bool completedBefore;
    std::vector<std::string> args;
    const char* script;
    const char* screen;
    bool clock;
};

}  // namespace

// However the tutorial gets completed, the flag is stored and a fight then has its full
// clock and shooting, moving cannons; on a tutorial already done the command only stores
// the flag again; a guided fight decided before its end counts as the tutorial done.
TEST(TutorialFight, TheConsoleAndTheFightOptionCompleteItAndTheFightGetsItsClock) {
    const CompletionCase cases[] = {
        {"console in the first step", false, {}, "at 1 console completeTutorial\nat 6 quit\n", "fight", true},
        {"the fight option", false, {"--fight"}, "at 6 quit\n", "fight", true},
        {"console when already done", true, {}, "at 1 console completeTutorial\nat 6 quit\n", "mainMenu", false},
        // Won before the last lesson: the first fight has been had, and no clock is left running.
        {"the guided fight decided early", false, {},
         "at 1 console spawnUnits 60\nat 1 console setWallSpeed 40\nat 12 quit\n", "newCard", false},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.completedBefore) Vosk::Tests::WriteCompletedTutorial(dir);
        std::vector<std::string> args = {"--seed", "4"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Vosk::Tests::GameRun run = Vosk::Tests::RunWallrush(dir, args, c.script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.report["tutorial"]["completed"], true);
        EXPECT_EQ(run.report["tutorial"]["pointer"]["shown"], false);
        EXPECT_EQ(run.report["screen"], c.screen);
        EXPECT_EQ(ShowsAFreshClock(run.report), c.clock) << Texts(run.report).dump();
        if (c.clock) {
            EXPECT_GT(run.report["units"]["player"].get<int>(), 0) << "the cannons are not held";
        }
        EXPECT_NE(Vosk::Tests::ReadFile(dir.File("data/saveData/tutorialService.txt")).find("\"TutorialCompleted\": true"),
                  std::string::npos);
    }
}
