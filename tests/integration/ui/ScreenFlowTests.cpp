/*
 * Plays the whole headless game and checks its screens, services and JSON report. Player keeps a
 * Game in the test's process and hands it one touch per frame, so a test can look at live services
 * between touches. Scenario instead passes a timed script to RunWallrush and leaves only the final
 * report to read. Both write a completed tutorial first. HandFight builds on Player and starts a
 * fight, so the hand tests begin with cards on screen and count the card events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GateModel.h"
#include "features/Gates/GridCell.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Magic/MagicModel.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "features/UI/CantAffordEffectUIView.h"
#include "features/UI/PickCardUIView.h"
#include "features/UI/PickCardUIViewSettings.h"
#include "features/UI/PickCardsUIView.h"
#include "installers/AppInstaller.h"
#include "services/Cards/CardService.h"
#include "services/Gates/GateService.h"
#include "services/Gates/GateServiceSettings.h"
#include "services/Map/MapService.h"
#include "services/UI/HUDUIService.h"
#include "support/FingerBackend.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/RectTransform.h"

using Json = nlohmann::ordered_json;
using Vosk::Services::Runtime::HUDUIService;
using Vosk::Tests::FingerBackend;
using Vosk::Tests::TempDir;

namespace {

// Takes effect without a frame and without a Player, because the entry point is static. A caller
// that needs the screen to follow must run a frame itself, as SetFlow does.
void Console(const std::string& line) { Vosk::CheatConsole::Runtime::CheatConsole::ExecuteCommand(line); }

// The real game from its first frame, touched through the device as a player would, who
// has had the guided first fight already.
struct Player {
    // A constructor cannot use the ASSERT macros, which return from the function, so the outcome
    // goes into started. Each test has to assert that flag, or HandFight's inFight, before it
    // touches the game.
    explicit Player(const TempDir& dir) {
        // Written before Start so that the saved tutorial is already there when the game begins.
        Vosk::Tests::WriteCompletedTutorial(dir);
        Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.File("data"), 11);
        game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        started = game->Start(backend, error);
        if (started) game->RunFrame();
    }

    // The screen name and the card hand are reached through the concrete class. A cast to a
    // reference throws std::bad_cast if another implementation is installed, so a wrong setup
    // cannot pass as an empty screen.
    HUDUIService& Hud() const { return dynamic_cast<HUDUIService&>(*game->Installer().HUDUIService()); }
    std::string Screen() const { return Hud().CurrentScreen(); }
    Json Report() const { return game->Report(); }

    // The centre of the active object of that name; (-1, -1) when none is up.
    static glm::vec2 CentreOf(const std::string& name) {
        // Brings the layout up to date first, so the rectangles are right even for objects
        // switched on since the last frame.
        Vosk::Engine::UI::Canvas::ForceUpdateCanvases();
        for (auto* rect : Vosk::Engine::Scene::Current().FindObjectsOfType<Vosk::Engine::UI::RectTransform>()) {
            // The first match wins, so a name shared by several active objects gives only one of
            // their centres.
            if (rect->gameObject().Name() == name) return rect->ScreenRect().Center();
        }
        // The negative x is the mark that Tap tests for. Drag does not test it, so its callers
        // make sure the slot holds the right kind of card first.
        return {-1.0f, -1.0f};
    }
    // The name holds both slot and kind: GateFace(2) looks for "Card_2_Gate" and gives (-1, -1)
    // while no active object has that name.
    static glm::vec2 GateFace(int slot) { return CentreOf("Card_" + std::to_string(slot) + "_Gate"); }
    static glm::vec2 MagicFace(int slot) { return CentreOf("Card_" + std::to_string(slot) + "_Magic"); }

    Vosk::Services::Runtime::GateService& Gates() const {
        return dynamic_cast<Vosk::Services::Runtime::GateService&>(*game->Installer().GateService());
    }
    Vosk::Maps::Runtime::MapView& Map() const {
        return *dynamic_cast<Vosk::Services::Runtime::MapService&>(*game->Installer().MapService()).MapView();
    }

    // Each touch comes with a frame of its own.
    void Touch(std::function<void()> touch) {
        // The touch waits in the backend until RunFrame, so queueing and running belong together.
        // When Touch returns, the game has had a frame to react and a test may check the result at
        // once.
        backend.Queue(std::move(touch));
        game->RunFrame();
    }
    // The point is captured by value because the lambda runs later, inside the frame.
    void Press(glm::vec2 at) { Touch([at] { Vosk::Engine::Input::Press(at); }); }
    void Move(glm::vec2 at) { Touch([at] { Vosk::Engine::Input::Move(at); }); }
    void Release(glm::vec2 at) { Touch([at] { Vosk::Engine::Input::Release(at); }); }
    void Tap(const std::string& name) {
        // Looked up once, so the release lands where the press did even if the press moves or
        // hides the object.
        const glm::vec2 at = CentreOf(name);
        // A failed ASSERT returns from Tap only. The test is marked as failed but carries on with
        // its next line, without the touch.
        ASSERT_GE(at.x, 0.0f) << name << " is not on the screen " << Screen();
        Press(at);
        Release(at);
    }
    // The flow as the console sets it, shown on the hand by the next frame.
    void SetFlow(int flow) {
        // The game caps the value: the fight screen test below sets 10 and finds 8 shown, so 10
        // simply means a full flow.
        Console("setFlow " + std::to_string(flow));
        game->RunFrame();
    }
    // Frames until the screen is up, at most `seconds` of game time.
    bool WaitFor(const std::string& screen, float seconds) {
        // Sixty frames count as one second, so 5.0f allows at most 300 frames. The screen is
        // checked before each frame, so none is run when it is already up.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) && Screen() != screen; ++i) game->RunFrame();
        return Screen() == screen;
    }
    // The first hand slot showing a card of that kind.
    template <class Model>
    int SlotOf() const {
        // Reads the roll afresh on each call, since a used card or a reroll changes it. A slot
        // number kept from before such a change may point at another kind of card.
        const auto roll = Hud().PickCards()->CurrentRoll();
        for (std::size_t i = 0; i < roll.size(); ++i) {
            // An empty slot is a null pointer, and dynamic_cast turns that into null again, so it
            // is passed over without a check of its own.
            if (dynamic_cast<Model*>(roll[i])) return static_cast<int>(i);
        }
        return -1;
    }
    // A card carried from its slot to `to` and let go there; `whileHeld` looks on in between.
    void Drag(glm::vec2 from, glm::vec2 to, const std::function<void()>& whileHeld = {}) {
        // Press, move and release take three frames. whileHeld runs after the press has been
        // handled and before the card moves, which is the moment to check the held state.
        Press(from);
        if (whileHeld) whileHeld();
        Move(to);
        Release(to);
    }
    // Where a finger lets a gate go to set it on that cell of the player's grid: the gate is
    // carried ahead of the finger, so it stays in sight.
    glm::vec2 OverPlayerCell(int row, int index) const {
        // Neither row nor index is checked against the grid, so the caller must name a cell that
        // exists.
        const auto& rowCells = Map().GridView()->PlayerRows()[static_cast<std::size_t>(row)]->GridCells();
        const auto& cell = rowCells[static_cast<std::size_t>(index)];
        // The gate appears at the finger plus the offset, so the offset is taken off the cell's
        // screen point. With a cell at (270, 500) and an offset of (0, 100), the finger belongs at
        // (270, 400). The vec2 drops the depth.
        return glm::vec2(Vosk::Engine::Camera::Main()->WorldToScreenPoint(cell.Position())) -
               Gates().Settings()->GateDragScreenOffset();
    }

    // Declared before the game because members are destroyed in reverse order: the game goes
    // first, while the backend it was started with still exists.
    FingerBackend backend;
    std::unique_ptr<Vosk::App::Game> game;
    bool started = false;
};

int PlayerGates(const Vosk::Services::Runtime::GateService& gates) {
    const auto& all = gates.All();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto* g) { return g->IsPlayerGate(); }));
}

std::vector<std::string> Texts(const Json& report) {
    std::vector<std::string> texts;
    // The report is const, so looking up a missing key is not allowed here: it must already hold
    // "ui" with its "texts".
    for (const Json& text : report["ui"]["texts"]) texts.push_back(text["text"].get<std::string>());
    return texts;
}

// Compares whole texts, not parts of them: "0/1" is not found in "10/1", and "8" is not satisfied
// by "max 8".
bool Shows(const Json& report, const std::string& text) {
    const auto texts = Texts(report);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST(ScreenFlow, StartMatchmakingFightAGateAMagicAWinTheArenaScreenAndBackToTheMenuWithTheProgressKept) {
    // Outlives the inner block on purpose. Player is destroyed at the end of that block, so the
    // first game is gone before the second run opens the same directory and has to find the
    // progress there.
    TempDir dir;
    {
        Player p(dir);
        ASSERT_TRUE(p.started);
        EXPECT_EQ(p.Screen(), "mainMenu");
        EXPECT_TRUE(Shows(p.Report(), "0/1")) << "the first arena needs one win";

        p.Tap("StartFightButton");
        EXPECT_EQ(p.Screen(), "matchmaking");
        ASSERT_TRUE(p.WaitFor("fight", 5.0f));
        const auto roll = p.Hud().PickCards()->CurrentRoll();
        ASSERT_EQ(roll.size(), 4u);
        for (auto* card : roll) EXPECT_NE(card, nullptr);
        const Json analytics = p.Report()["analytics"];
        // The last entry is the newest event, so this must be read now, before the fight adds
        // others.
        EXPECT_EQ(analytics.back()["level"], "Training Grounds - 0 - 1");

        // A gate card bought from the hand and carried onto the grid.
        p.SetFlow(10);
        const int slot = p.SlotOf<Vosk::Gates::Runtime::GateModel>();
        ASSERT_GE(slot, 0) << "the seeded hand holds a gate card";
        auto& gates = p.Gates();
        p.Drag(Player::GateFace(slot), p.OverPlayerCell(2, 4), [&] { EXPECT_TRUE(gates.IsPlacingAGate()); });
        EXPECT_FALSE(gates.IsPlacingAGate());
        EXPECT_EQ(p.Report()["hand"]["used"], 1);
        // The opponent builds its own gates meanwhile; the player's is the one on the player's cells.
        ASSERT_EQ(PlayerGates(gates), 1) << "the gate stands on the grid";
        EXPECT_EQ(p.Hud().PickCards()->_pickCardUIViews[static_cast<std::size_t>(slot)]->gameObject().ActiveSelf(),
                  false)
            << "the used slot waits for its new card";
        // Ninety frames are one and a half seconds at sixty a second, enough for the refill to
        // arrive.
        for (int i = 0; i < 90; ++i) p.game->RunFrame();
        EXPECT_TRUE(p.Hud().PickCards()->_pickCardUIViews[static_cast<std::size_t>(slot)]->gameObject().ActiveSelf());

        // A magic card dragged from the hand onto its side of the wall and cast there.
        for (int i = 0; i < 20 && p.SlotOf<Vosk::Magic::Runtime::MagicModel>() < 0; ++i) Console("reroll");
        // The loop above runs no frames, so it counts on each reroll changing the roll within the
        // command itself. It gives up after twenty tries, and the next assertion then reports the
        // failure.
        const int magicSlot = p.SlotOf<Vosk::Magic::Runtime::MagicModel>();
        ASSERT_GE(magicSlot, 0) << "a reroll deals a magic card";
        // Cannot be null: SlotOf chose this slot by the same cast, and nothing has changed the
        // roll since.
        auto* magic = dynamic_cast<Vosk::Magic::Runtime::MagicModel*>(
            p.Hud().PickCards()->CurrentRoll()[static_cast<std::size_t>(magicSlot)]);
        // Read just before the drag because the wall moves during a fight.
        const float wallZ = p.Map().WallView()->transform().Position().z;
        // Larger z is the opponent's side. With the wall at z 0 an offensive card is dropped at 4
        // and any other at -4, far enough from the wall to be clearly on one side.
        const float side = magic->CardType() == Vosk::Cards::Runtime::CardType::OFFENSIVE ? 4.0f : -4.0f;
        const glm::vec2 target(Vosk::Engine::Camera::Main()->WorldToScreenPoint({0.0f, 0.0f, wallZ + side}));
        // The gate has been paid for by now, so the flow is filled again or the magic card might
        // be refused.
        p.SetFlow(10);
        p.Drag(Player::MagicFace(magicSlot), target);
        EXPECT_EQ(p.Report()["hand"]["used"], 2) << magic->Name() << " was cast";

        // The player's crowd pushes the wall home: the arena is passed with this win.
        Console("setWallSpeed 40");
        Console("spawnUnits 60");
        // Up to 3600 frames. The new card screen comes before the victory screen, so the order of
        // the two taps below matters.
        ASSERT_TRUE(p.WaitFor("newCard", 60.0f)) << p.Screen();
        EXPECT_TRUE(Shows(p.Report(), "TRAINING GROUNDS COMPLETED"));
        p.Tap("NewCardButton");
        EXPECT_EQ(p.Screen(), "victory");
        const Json won = p.Report();
        EXPECT_TRUE(Shows(won, "+30"));
        EXPECT_TRUE(Shows(won, "+69"));
        EXPECT_EQ(won["currencies"]["diamonds"], 0) << "the 69 is only shown";
        p.Tap("VictoryButton");
        EXPECT_EQ(p.Screen(), "mainMenu");
        const Json menu = p.Report();
        EXPECT_EQ(menu["user"]["trophies"], 30);
        EXPECT_EQ(menu["arena"]["name"], "Goblin Woods");
        EXPECT_TRUE(Shows(menu, "0/3"));
        EXPECT_EQ(menu["analytics"].back()["success"], true);
    }
    // A fresh run on the same directory. It needs only long enough to reach the menu, as the
    // trophies and arena checked below must come from what was saved.
    const Vosk::Tests::GameRun again = Vosk::Tests::RunWallrush(dir, {"--max-time", "0.2"});
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.report["screen"], "mainMenu");
    EXPECT_EQ(again.report["user"]["trophies"], 30);
    EXPECT_EQ(again.report["arena"]["name"], "Goblin Woods");
}

namespace {
// A scripted run of a player who has had the guided first fight.
Vosk::Tests::GameRun Scenario(const TempDir& dir, const std::string& script) {
    // Written before the run starts, as in Player. The thirty seconds are only an upper limit: the
    // scripts here end themselves with quit.
    Vosk::Tests::WriteCompletedTutorial(dir);
    return Vosk::Tests::RunWallrush(dir, {"--seed", "11", "--max-time", "30"}, script);
}

// The pointer leads into the report passed in, so that report must outlive it and stay unchanged.
// Null means no button of that name is listed.
const Json* Button(const Json& report, const std::string& name) {
    for (const Json& button : report["ui"]["buttons"]) {
        if (button["name"] == name) return &button;
    }
    return nullptr;
}
}  // namespace

// Leaving by the home button is a surrender: the defeat screen comes up over the menu,
// the defeat trophies are taken, and the arena does not count the fight.
TEST(ScreenFlow, LeavingByTheHomeButtonShowsTheDefeatOverTheMenuAndTakesTheTrophies) {
    TempDir dir;
    const auto run = Scenario(dir,
                              "at 0.5 click StartFightButton\n"
                              "at 4 click HomeButton\n"
                              "at 4.5 click ExitFightButton\n"
                              "at 5 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report["screen"], "defeat");
    EXPECT_TRUE(Shows(run.report, "-15")) << "the defeat shows the change with its own sign";
    // A new player starts from 0, so the loss of 15 gives -15: trophies are not held at zero.
    EXPECT_EQ(run.report["user"]["trophies"], -15);
    EXPECT_EQ(run.report["arena"]["wins"], 0);
    ASSERT_EQ(run.report["fights"].size(), 1u);
    EXPECT_TRUE(run.report["fights"][0]["wasSurrendered"].get<bool>());
    EXPECT_EQ(run.report["analytics"].back()["success"], false);

    // A second directory, so that the fight and trophies of the first run are not counted here.
    TempDir back;
    const auto menu = Scenario(back,
                               "at 0.5 click StartFightButton\n"
                               "at 4 click HomeButton\n"
                               "at 4.5 click CancelExitButton\n"
                               "at 4.8 click HomeButton\n"
                               "at 5 click ExitFightButton\n"
                               "at 5.5 click DefeatButton\n"
                               "at 6 quit\n");
    ASSERT_EQ(menu.exitCode, 0) << menu.output;
    EXPECT_EQ(menu.report["screen"], "mainMenu");
    // The script cancels the exit once and confirms it the second time. Had the cancel ended the
    // fight, the later home and exit clicks would not have led to a single recorded fight.
    EXPECT_EQ(menu.report["fights"].size(), 1u) << "staying keeps the fight going";
}

TEST(ScreenFlow, TheFightScreenShowsBothPlayersTheHandAndTheFlowAndTheConsoleRerollsTheHand) {
    TempDir dir;
    const auto run = Scenario(dir,
                              "at 0.5 click StartFightButton\n"
                              "at 1 screenshot none.png\n"
                              "at 4 console setFlow 10\n"
                              "at 4.2 console reroll\n"
                              "at 4.5 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.report["screen"], "fight");
    EXPECT_TRUE(Shows(run.report, "max 8"));
    EXPECT_TRUE(Shows(run.report, "8")) << "the whole flow, capped at the arena's maximum";
    EXPECT_TRUE(Shows(run.report, run.report["user"]["name"].get<std::string>()));
    // Only setFlow and reroll are console commands; the click, screenshot and quit lines belong to
    // the script.
    EXPECT_EQ(run.report["console"]["history"].size(), 2u);
    int cards = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const std::string card = "Card_" + std::to_string(slot);
        // A slot counts once whichever kind it shows, so the total says that all four are filled,
        // not what they hold.
        cards += (Button(run.report, card + "_Gate") || Button(run.report, card + "_Magic")) ? 1 : 0;
    }
    EXPECT_EQ(cards, 4);
    for (const char* name : {"HomeButton", "Card_0_Gate", "Card_0_Magic"}) {
        // Slot 0 shows a gate or a magic card, so a name that is not on screen is passed over
        // instead of failing.
        if (const Json* button = Button(run.report, name)) {
            // 130 reference units at the 540 × 960 window: half of that in pixels.
            EXPECT_GE((*button)["rect"][2].get<double>(), 65.0) << name;
            EXPECT_GE((*button)["rect"][3].get<double>(), 65.0) << name;
        }
    }
}

TEST(ScreenFlow, TheMenuTabsShowTheArenaTheLeaderboardAndAProfileThatRefusesABlankName) {
    TempDir dir;
    const auto run = Scenario(dir,
                              "at 0.3 click LeaderboardButton\n"
                              "at 0.5 click ProfileButton\n"
                              "at 0.7 click EditButton\n"
                              "at 0.8 tap 240 600\n"
                              "at 0.85 key end\n"
                              "at 0.90 key backspace\n"
                              "at 1.17 key backspace\n"
                              "at 1.08 key backspace\n"
                              "at 1.17 key backspace\n"
                              "at 1.26 key backspace\n"
                              "at 1.05 key backspace\n"
                              "at 1.08 key backspace\n"
                              "at 1.11 key backspace\n"
                              "at 1.14 key backspace\n"
                              "at 1.17 key backspace\n"
                              "at 1.20 key backspace\n"
                              "at 1.23 key backspace\n"
                              "at 1.26 key backspace\n"
                              "at 1.29 key backspace\n"
                              "at 1.5 click OkayButton\n"
                              "at 1.7 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string name = run.report["user"]["name"];
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(Shows(run.report, "Leaderboard"));
    EXPECT_TRUE(Shows(run.report, "3K")) << "trophies in the short form";
    EXPECT_TRUE(Shows(run.report, "A name cannot be empty"));
    bool fieldKeepsName = false;
    // One matching field is enough. The comparison is with the name in the report, so the test
    // does not depend on what the player happens to be called.
    for (const Json& input : run.report["ui"]["inputs"]) fieldKeepsName |= input["text"] == name;
    EXPECT_TRUE(fieldKeepsName) << run.report["ui"]["inputs"].dump();
}

namespace {
// A fight begun through the start button, with the pointer's touches in frames of their own.
struct HandFight {
    HandFight() : p(dir) {
        // Leaves inFight false, so the test stops at its first assertion instead of touching a
        // game that never started.
        if (!p.started) return;
        p.Tap("StartFightButton");
        inFight = p.WaitFor("fight", 5.0f);
        // Subscribed only once the fight is up, so both counters start from the test's own
        // touches. The handlers hold this, so the object must stay where it was built.
        p.Hud().OnCardClicked() += [this](Vosk::Cards::Runtime::CardModel*) { ++clicked; };
        p.Hud().OnCardReleased() += [this] { ++released; };
    }
    // Reaches the slot's view even while it is hidden, which a search by name among active objects
    // would not do.
    Vosk::UI::Runtime::PickCardUIView& Slot(int slot) const {
        return *p.Hud().PickCards()->_pickCardUIViews[static_cast<std::size_t>(slot)];
    }

    // Must come before p, whose constructor writes into this directory.
    TempDir dir;
    Player p;
    bool inFight = false;
    int clicked = 0;
    int released = 0;
};
}  // namespace

TEST(HandTouches, ACardTheFlowCannotPayForShowsTheCantAffordPopAndNothingElse) {
    HandFight f;
    ASSERT_TRUE(f.inFight);
    f.p.SetFlow(0);
    const int slot = f.p.SlotOf<Vosk::Gates::Runtime::GateModel>();
    ASSERT_GE(slot, 0);
    // The pool is shared through a static count, so the test compares with the count before the
    // press rather than with a fixed number.
    const int idle = Vosk::UI::Runtime::CantAffordEffectUIView::IdleCount();
    const glm::vec2 card = Player::GateFace(slot);
    f.p.Press(card);
    EXPECT_EQ(Vosk::UI::Runtime::CantAffordEffectUIView::IdleCount(), idle - 1) << "one pop plays";
    f.p.Release(card);
    EXPECT_EQ(f.clicked, 0);
    EXPECT_FALSE(f.p.game->Installer().GateService()->IsPlacingAGate());
    // Checked after the release: a refused card keeps the grey look's alpha and does not return to
    // 1.
    EXPECT_FLOAT_EQ(f.Slot(slot)._canvasGroup->alpha, f.Slot(slot).Settings()->AlphaWhenGrayscale());
    for (int i = 0; i < 60; ++i) f.p.game->RunFrame();
    EXPECT_EQ(Vosk::UI::Runtime::CantAffordEffectUIView::IdleCount(), idle) << "the pop goes back to its pool";
}

TEST(HandTouches, AGateLetGoOverTheHandGoesBackAndItsCardStays) {
    HandFight f;
    ASSERT_TRUE(f.inFight);
    f.p.SetFlow(8);
    const int slot = f.p.SlotOf<Vosk::Gates::Runtime::GateModel>();
    ASSERT_GE(slot, 0);
    // Kept to show later that the slot holds the very same card, not a new one of the same kind.
    auto* card = f.Slot(slot).CardModel();
    const glm::vec2 face = Player::GateFace(slot);
    f.p.Press(face);
    EXPECT_EQ(f.clicked, 1);
    EXPECT_LT(f.Slot(slot)._canvasGroup->alpha, 1.0f) << "held cards fade (or grey out once the rest cannot pay)";
    f.p.Release(face);
    EXPECT_EQ(f.released, 1);
    // Full alpha also shows that the price is back, since a card the flow cannot pay for would be
    // greyed.
    EXPECT_FLOAT_EQ(f.Slot(slot)._canvasGroup->alpha, 1.0f);
    EXPECT_EQ(f.Slot(slot).CardModel(), card);
    EXPECT_TRUE(f.Slot(slot).gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(f.p.game->Installer().CardService()->Flow(), 8.0f) << "the price came back";
}

TEST(HandTouches, AStoppedRefillLeavesTheUsedSlotEmpty) {
    HandFight f;
    ASSERT_TRUE(f.inFight);
    f.p.SetFlow(8);
    const int slot = f.p.SlotOf<Vosk::Gates::Runtime::GateModel>();
    ASSERT_GE(slot, 0);
    f.p.Drag(Player::GateFace(slot), f.p.OverPlayerCell(2, 4));
    ASSERT_EQ(PlayerGates(f.p.Gates()), 1);
    EXPECT_FALSE(f.Slot(slot).gameObject().ActiveSelf());
    // Has to come after the drag, which starts the refill, and before enough frames pass for the
    // card to arrive.
    f.p.Hud().StopNewCardTimer();
    // Longer than the 90 frames after which the first test finds its slot refilled, so a refill
    // still running would show up here.
    for (int i = 0; i < 120; ++i) f.p.game->RunFrame();
    EXPECT_FALSE(f.Slot(slot).gameObject().ActiveSelf()) << "no card comes for the stopped refill";
}
