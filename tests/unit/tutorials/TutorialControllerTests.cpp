/*
 * Drives a TutorialController through its steps and its pointing hand, in a UI scene and with
 * settings parsed from JSON held in the test. The Tutorial fixture registers the templates, loads
 * the records and builds the controller, whose two callbacks write into started and completions.
 * Tests call the controller, then read those two fields, the box and the hand. Anything that takes
 * time needs Frames, which advances the UI and the routines together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Sprites/GameSprites.h"
#include "content/UI/TutorialTemplates.h"
#include "core/Config/ConfigDatabase.h"
#include "core/VoskRoutines/RoutineRunner.h"
#include "features/UI/TutorialUIViewWithCounter.h"
#include "tutorials/PointerUIView.h"
#include "tutorials/PointerUIViewSettings.h"
#include "tutorials/TutorialController.h"
#include "tutorials/TutorialSettings.h"
#include "tutorials/TutorialStep.h"
#include "unit/ui/UITestScene.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Routines.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::Tutorials::Runtime;

namespace {

// The text goes into the JSON without escaping, so a quote or a backslash in bigText would break
// the record. An empty string gives the step without a headline.
std::string Step(const std::string& bigText) {
    return R"({"$type": "TutorialStep", "_bigText": ")" + bigText + R"(", "_blocksRaycasts": false})";
}

// Three steps, the second without a headline, on the shipped box and hand.
struct Tutorial : Vosk::Tests::UITestScene {
    // The settings refer to templates and icons by name, so these are registered before the
    // controller is built from those settings.
    Tutorial() {
        Vosk::Content::Runtime::GameSprites::Register();
        Vosk::Content::Runtime::TutorialTemplates::Register();
        // The follow and sweep modes run on the shared runner.
        Vosk::Core::Runtime::RoutineRunner::SetInstance(
            scene.CreateGameObject("RoutineRunner")->AddComponent<Vosk::Core::Runtime::RoutineRunner>());
        database.RegisterType<TutorialSettings>("TutorialSettings");
        database.RegisterType<TutorialStep>("TutorialStep");
        database.RegisterType<PointerUIViewSettings>("PointerUIViewSettings");
        // Records are keyed by file name, but they refer to each other, and are fetched, without
        // the .json ending. Each "$type" has to match one of the names registered above.
        database.LoadTexts("test", {{"CFG_TutorialSettings.json",
                                     R"({"$type": "TutorialSettings", "_tutorialUIViewTemplate": "PFB_TutorialUIView",
                                         "_pointerUIViewSettings": "CFG_PointerUIViewSettings",
                                         "_tutorialSteps": ["CFG_Step_0", "CFG_Step_1", "CFG_Step_2"]})"},
                                    {"CFG_PointerUIViewSettings.json",
                                     R"({"$type": "PointerUIViewSettings", "_template": "PFB_PointerUIView",
                                         "_pointerIcon": "ICN_Pointer", "_pointerClickedIcon": "ICN_PointerClicked"})"},
                                    {"CFG_Step_0.json", Step("First")},
                                    {"CFG_Step_1.json", Step("")},
                                    {"CFG_Step_2.json", Step("Last")}});
        // Both callbacks capture this, so the fixture must stay where it was built for as long as
        // the controller can call them.
        controller = std::make_unique<TutorialController>(
            database.Get<TutorialSettings>("CFG_TutorialSettings"), [this](int step) { started.push_back(step); },
            [this] { ++completions; });
    }
    bool BoxShown() const { return controller->TutorialUIViewInstance()->gameObject().ActiveSelf(); }
    std::string BoxText() const { return controller->TutorialUIViewInstance()->_bigText->text; }
    PointerUIView& Pointer() const { return *controller->PointerUIViewInstance(); }
    glm::vec3 Hand() const { return Pointer()._pointerRectTransform->transform().Position(); }
    // One count is a UI frame and then a routine step, so the counts in the tests stand for the
    // same number of both.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            Vosk::Engine::Routines::Step();
        }
    }

    // Members are destroyed in reverse order, so the controller goes before the database its
    // settings came from.
    Vosk::Core::Runtime::ConfigDatabase database;
    std::unique_ptr<TutorialController> controller;
    std::vector<int> started;
    int completions = 0;
};

// The hold flag alone decides the rectangle: 300 by 300 for a held beat, zero size otherwise.
PointerShowAdvancedTargetParams Beat(glm::vec3 position, float moveTime, float clickTime, bool hold) {
    PointerShowAdvancedTargetParams beat;
    beat.Position = position;
    beat.MoveTime = moveTime;
    beat.ClickTime = clickTime;
    beat.Hold = hold;
    beat.Click = true;
    beat.RectangleSize = hold ? glm::vec2(300.0f, 300.0f) : glm::vec2(0.0f);
    return beat;
}

}  // namespace

// Every step starts, a headline-less one without a box, and past the last step each call
// reports completion again.
TEST(TutorialController, StepsStartInOrderAHeadlinelessStepShowsNoBoxAndThePastTheEndCallsComplete) {
    Tutorial t;
    EXPECT_FALSE(t.BoxShown());
    t.controller->ShowCurrentStep();
    EXPECT_TRUE(t.BoxShown());
    EXPECT_EQ(t.BoxText(), "First");
    t.controller->ShowNextStep();
    EXPECT_EQ(t.started, (std::vector<int>{0, 1}));
    EXPECT_FALSE(t.BoxShown());
    t.controller->ShowNextStep();
    EXPECT_EQ(t.BoxText(), "Last");
    // There are three steps, so this call runs past the end and completes once, and
    // ShowCurrentStep below completes a second time. Neither adds an entry to started.
    t.controller->ShowNextStep();
    t.controller->ShowCurrentStep();
    EXPECT_EQ(t.completions, 2);
    EXPECT_FALSE(t.BoxShown());
    EXPECT_EQ(t.started, (std::vector<int>{0, 1, 2}));
}

TEST(TutorialController, NoStepIsSkippedWhileTheHandIsShown) {
    Tutorial t;
    t.controller->ShowCurrentStep();
    // While the hand is up ShowNextStep is refused and the index stays at 0; after HidePointer the
    // same call moves it to 1.
    t.controller->ShowPointerWithRectangle({Beat({100, 100, 0}, 0.0f, 0.5f, false)}, false);
    t.controller->ShowNextStep();
    EXPECT_EQ(t.controller->CurrentStep(), 0) << "a tap on the box while the hand is up";
    t.controller->HidePointer();
    t.controller->ShowNextStep();
    EXPECT_EQ(t.controller->CurrentStep(), 1);
}

// Released hand to the card, pressed on it with the rectangle, dragged to the drop place,
// and round again; a beat with no move time jumps.
TEST(TutorialController, TheRectangleGestureLoopsOverItsBeatsForever) {
    Tutorial t;
    // If a beat lasts its move time plus its click time, a round takes 0.5 + 0.3 + 1.0 = 1.8
    // seconds. At 60 frames a second the checks then fall at 0.75 s (held on the card), 1.25 s
    // (moving), 1.75 s (at the drop place) and about 2.42 s (next round, at the card). Changing a
    // beat's times means choosing new frame counts.
    t.controller->ShowPointerWithRectangle({Beat({100, 100, 0}, 0.0f, 0.5f, false), Beat({100, 100, 0}, 0.1f, 0.2f, true),
                                            Beat({300, 500, 0}, 0.5f, 0.5f, true)},
                                           false);
    EXPECT_EQ(t.Hand(), glm::vec3(100, 100, 0)) << "no move time: there at once";
    EXPECT_FALSE(t.Pointer()._selectionRectangle->gameObject().ActiveSelf());
    t.Frames(45);
    EXPECT_TRUE(t.Pointer()._selectionRectangle->gameObject().ActiveSelf()) << "pressing on the card";
    t.Frames(30);
    EXPECT_GT(t.Hand().y, 100.0f) << "on its way to the drop place";
    EXPECT_LT(t.Hand().y, 500.0f);
    t.Frames(30);
    EXPECT_EQ(t.Hand(), glm::vec3(300, 500, 0));
    t.Frames(40);
    EXPECT_EQ(t.Hand(), glm::vec3(100, 100, 0)) << "back to the card";
    EXPECT_TRUE(t.Pointer().IsAnimating());
    t.controller->HidePointer();
    EXPECT_FALSE(t.Pointer().IsAnimating());
}

// The single-target mode lifts the target above the dim and gives it back when done.
TEST(TutorialController, ThePointedAtElementIsLiftedAndGivenBackWhenTheQueueEnds) {
    Tutorial t;
    Vosk::Engine::UI::Canvas* canvas = t.AddCanvas("Screen", 5);
    Vosk::Engine::GameObject* target = t.AddRect("Target", canvas->transform(), {0, 0}, {100, 100});
    t.Frames(1);
    t.controller->ShowPointer(&target->transform(), PointerDirection::SouthWest, true);
    t.Frames(2);
    // The target was made as a plain rectangle, so a canvas found on it now was added to lift it.
    auto* lifted = target->GetComponent<Vosk::Engine::UI::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->SortingOrder(), PointerUIView::TARGET_SORTING_ORDER);
    t.controller->ShowCurrentStep();
    // Only one target was given, so moving on ends the queue. The checks come a frame later and do
    // not require the canvas to go within the call itself.
    t.Pointer().ShowNext();
    t.Frames(1);
    EXPECT_EQ(target->GetComponent<Vosk::Engine::UI::Canvas>(), nullptr) << "the added canvas goes again";
    EXPECT_FALSE(t.Pointer().gameObject().ActiveSelf());
    EXPECT_EQ(t.controller->CurrentStep(), 1) << "the hand's end moves on when asked to";
}

TEST(TutorialUIViewWithCounter, TheCounterReadsCurrentSlashMax) {
    Tutorial t;
    // The cast gives null if the box is of another view type, and the assert then ends the test
    // before the pointer is used.
    auto* box = dynamic_cast<Vosk::UI::Runtime::TutorialUIViewWithCounter*>(t.controller->TutorialUIViewInstance());
    ASSERT_NE(box, nullptr);
    box->UpdateCounterText(2, 5);
    EXPECT_EQ(box->_counterText->text, "2/5");
}
