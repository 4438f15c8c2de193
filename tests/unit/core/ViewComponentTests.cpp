/*
 * Drives UI view components inside a UITestScene and checks what they do to colours, text,
 * positions, scales, anchors and animator state. Components that run on timers are moved by
 * Advance, which steps the clock and VoskRoutineRunner together; those that follow the frame are
 * moved by ui.Frame(). The runner and the clock are reached through static calls, so the tests
 * that run timers call VoskRoutineRunner::Init before starting any. Switch and PlayerScene hold
 * the wiring that several tests share.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Components/AnimatorPlayerUIView.h"
#include "core/Components/ButtonAnimationUIView.h"
#include "core/Components/ClickDownButtonUIView.h"
#include "core/Components/MaintainSizeRelativeToCameraView.h"
#include "core/Components/PulseAnimationUIView.h"
#include "core/Components/SafeArea.h"
#include "core/Components/Toggle/Components/ToggleImageColorComponent.h"
#include "core/Components/Toggle/Components/ToggleTextValueComponent.h"
#include "core/Components/Toggle/Components/ToggleTransformAnimatedPositionComponent.h"
#include "core/Components/Toggle/ToggleUIView.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "unit/ui/UITestScene.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::Core::Runtime;
using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::UITestScene;
using ::testing::ElementsAre;

namespace {
// The middle of a 540 by 960 screen, where an element placed at {0, 0} under a canvas lands, so
// touches here hit it.
const glm::vec2 CENTRE{270.0f, 480.0f};

// Scaled game time and the timers advance together, as in the game's frame.
void Advance(float seconds, float step = 0.01f) {
    // Adding step repeatedly drifts by rounding. The small margin stops a t that falls just short
    // of seconds from causing one extra step, so Advance(0.06f) makes exactly six.
    for (float t = 0.0f; t < seconds - 1e-6f; t += step) {
        Time::Advance(step);
        VoskRoutineRunner::Tick(step);
    }
}

// A switch: off marker at x = -100, on marker at x = 100, the knob between.
struct Switch {
    UITestScene ui;
    // Uses ui, so it has to stay declared after it: members are initialised in declaration order.
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* background = nullptr;
    ToggleUIView* toggle = nullptr;
    ToggleTransformAnimatedPositionComponent* slide = nullptr;
    GameObject* knob = nullptr;
    std::vector<bool> values;

    Switch() {
        VoskRoutineRunner::Init();
        ui.scene.BeginBuild();
        background = ui.AddImage("switch", canvas->transform(), {0, 0}, {300, 100});
        auto* button = background->gameObject().AddComponent<Button>();
        GameObject* off = ui.AddRect("off", background->transform(), {-100, 0}, {0, 0});
        GameObject* on = ui.AddRect("on", background->transform(), {100, 0}, {0, 0});
        // Starts at the off marker's x, matching the toggle's first state. The test of a knob
        // already in place relies on this.
        knob = ui.AddRect("knob", background->transform(), {-100, 0}, {80, 80});
        slide = knob->AddComponent<ToggleTransformAnimatedPositionComponent>();
        slide->_transform = &knob->transform();
        slide->_onValue = &on->transform();
        slide->_offValue = &off->transform();
        auto* tint = background->gameObject().AddComponent<ToggleImageColorComponent>();
        tint->_image = background;
        tint->_onValue = {0, 1, 0, 1};
        tint->_offValue = {0.5f, 0.5f, 0.5f, 1};
        Text* label = ui.AddRect("label", background->transform(), {0, 60}, {200, 40})->AddComponent<Text>();
        auto* words = label->gameObject().AddComponent<ToggleTextValueComponent>();
        words->_text = label;
        words->_onValue = "ON";
        words->_offValue = "OFF";
        toggle = background->gameObject().AddComponent<ToggleUIView>();
        toggle->_button = button;
        Canvas::ForceUpdateCanvases();
        ui.scene.EndBuild();
        // Subscribed after the build, so values holds only what a test causes. The lambda captures
        // this, so a Switch must stay where it was constructed.
        toggle->OnValueChanged() += [this](bool v) { values.push_back(v); };
    }
    float KnobX() { return RectTransform::Of(*knob)->AnchoredPosition().x; }
};
}  // namespace

TEST(Toggle, ATapFlipsItAndEveryPartShowsTheNewState) {
    Switch s;
    EXPECT_EQ(s.background->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
    s.ui.Tap(CENTRE);
    EXPECT_THAT(s.values, ElementsAre(true));
    EXPECT_EQ(s.background->color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(s.ui.scene.Find("label")->GetComponent<Text>()->text, "ON");
    // A full slide takes 0.2 s (0.06 s covers 30% of it), so 0.25 s leaves room for the timer to
    // end.
    Advance(0.25f);
    EXPECT_NEAR(s.KnobX(), 100.0f, 1e-3f);
    // With false as the second argument the knob is at the off marker at once, with no time
    // advanced.
    s.toggle->SetValue(false, false);
    EXPECT_NEAR(s.KnobX(), -100.0f, 1e-3f);
}

TEST(Toggle, ReversedAtThirtyPercentTheKnobIsBackInSixHundredths) {
    Switch s;
    s.toggle->SetValue(true);
    Advance(0.06f);
    // 0.06 s of 0.2 s is 30% of the 200 units between the markers: -100 + 60 = -40. One step moves
    // the knob 10 units, so the 0.5 tolerance would catch a step too many or too few.
    EXPECT_NEAR(s.KnobX(), -100.0f + 200.0f * 0.3f, 0.5f);
    s.toggle->SetValue(false);
    Advance(0.01f);
    EXPECT_NEAR(s.KnobX(), -100.0f + 200.0f * 0.25f, 0.5f);  // turned back from where it was
    Advance(0.05f);
    // The way back is 60 units at 10 a step, so six steps cover it, yet the move still counts as
    // running. The seventh step ends it.
    EXPECT_TRUE(s.slide->IsMoving());
    Advance(0.01f);
    EXPECT_NEAR(s.KnobX(), -100.0f, 1e-3f);
    EXPECT_FALSE(s.slide->IsMoving());
}

TEST(Toggle, AKnobAlreadyInPlaceDoesNotMove) {
    Switch s;
    s.toggle->SetValue(false);
    EXPECT_FALSE(s.slide->IsMoving());
    // No timer may be started at all, not even one that moves the knob by nothing.
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
}

namespace {
struct PlayerScene {
    UITestScene ui;
    GameObject* object = ui.scene.CreateGameObject("hand");
    Animator* animator = object->AddComponent<Animator>();
    AnimatorPlayerUIView* player = nullptr;
    PlayerScene() {
        VoskRoutineRunner::Init();
        // Added first, so its 1.0 s length is the one AnimationDuration builds on, even when the
        // shorter "Animation" state is played.
        animator->AddState("Idle", 1.0f);
        animator->AddState("Animation", 0.5f, false);
        ui.scene.BeginBuild();
        player = object->AddComponent<AnimatorPlayerUIView>();
        player->SetAnimator(animator);
        ui.scene.EndBuild();
        // Switched off after the build, so a test can tell that Play is what enables it.
        animator->SetEnabled(false);
    }
};
}  // namespace

TEST(AnimatorPlayer, OnePlayAtATimeForTheFirstClipAndAMargin) {
    PlayerScene s;
    // 1.0 s of the first state plus a margin of 0.1 s.
    EXPECT_FLOAT_EQ(s.player->AnimationDuration(), 1.1f);
    s.player->Play("Animation");
    EXPECT_TRUE(s.animator->Enabled());
    EXPECT_EQ(s.animator->CurrentStateName(), "Animation");
    // Moves the animator behind the player's back. If the player accepted the second Play while
    // busy, the state would change back to "Animation".
    s.animator->Play("Idle");
    s.player->Play("Animation");
    EXPECT_EQ(s.animator->CurrentStateName(), "Idle");
    // 1.05 s is still inside the 1.1 s; the next 0.1 s passes it and gives the timer the extra
    // step it needs to end.
    Advance(1.05f);
    EXPECT_TRUE(s.player->IsPlaying());
    Advance(0.1f);
    EXPECT_FALSE(s.player->IsPlaying());
    EXPECT_FALSE(s.animator->Enabled());
    s.player->Play("Animation");
    EXPECT_TRUE(s.player->IsPlaying());
}

// A fight's clean-up stops every timer without their ends; the player must
// not wait for an end that never comes.
TEST(AnimatorPlayer, AStoppedTimerDoesNotLeaveItBusy) {
    PlayerScene s;
    s.player->Play();
    VoskRoutineRunner::ForceStopAll();
    // IsPlaying cannot rest on a flag that the timer's end action clears, because ForceStopAll
    // skips that action.
    EXPECT_FALSE(s.player->IsPlaying());
    s.player->Play();
    EXPECT_TRUE(s.player->IsPlaying());
}

TEST(ButtonAnimation, APressSquashesTheButtonByTheCurveOnceAtATime) {
    UITestScene ui;
    VoskRoutineRunner::Init();
    Image* image = ui.AddImage("button", ui.AddCanvas("canvas", 0)->transform(), {0, 0}, {200, 100});
    // A resting scale other than 1 shows that the curve multiplies the button's own scale instead
    // of replacing it.
    image->transform().SetLocalScale(glm::vec3(2.0f));
    ui.scene.BeginBuild();
    image->gameObject().AddComponent<Button>();
    auto* feedback = image->gameObject().AddComponent<ButtonAnimationUIView>();
    feedback->_curve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.5f);
    feedback->_duration = 0.2f;
    ui.scene.EndBuild();
    ui.Tap(CENTRE);
    EXPECT_TRUE(feedback->IsPlaying());
    Advance(0.1f);
    // Half of 0.2 s gives 1.0 on the curve (0.5 rising to 1.5), so the scale is 2.0 * 1.0.
    EXPECT_NEAR(image->transform().LocalScale().x, 2.0f, 1e-3f);
    feedback->PlayAnimation();
    Advance(0.05f);
    // 0.15 s in all is 75%, which the curve maps to 1.25. Had PlayAnimation restarted the run, 25%
    // would give 0.75 and a scale of 1.5.
    EXPECT_NEAR(image->transform().LocalScale().x, 2.0f * 1.25f, 1e-3f);
    Advance(0.1f);
    // The end puts back the resting scale exactly; the curve's last value would have left 3.0.
    EXPECT_EQ(image->transform().LocalScale(), glm::vec3(2.0f));
}

TEST(ButtonAnimation, ADestroyedButtonIsLeftAlone) {
    UITestScene ui;
    VoskRoutineRunner::Init();
    GameObject* object = ui.scene.CreateGameObject("button");
    auto* feedback = object->AddComponent<ButtonAnimationUIView>();
    feedback->PlayAnimation();
    Advance(0.05f);
    // The object goes 0.05 s into its animation while the timer is still held by the runner. Later
    // ticks must cope with that and leave no timer running.
    ui.scene.Destroy(object);
    ui.Frame();
    Advance(0.5f);
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
}

TEST(ClickDownButton, ReportsTheTouchWithoutWaitingForRelease) {
    UITestScene ui;
    Image* card = ui.AddImage("card", ui.AddCanvas("canvas", 0)->transform(), {0, 0}, {200, 300});
    auto* button = card->gameObject().AddComponent<ClickDownButtonUIView>();
    int clicks = 0;
    button->OnClick() += [&] { ++clicks; };
    ui.Press(CENTRE);
    EXPECT_EQ(clicks, 1);
    // The card spans x 170 to 370 and y 330 to 630, so this release is well off it and must not
    // add a click.
    ui.Release({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST(Pulse, ScaleBeatsAroundTheRestingScaleAndReturnsWhenStopped) {
    UITestScene ui;
    GameObject* bar = ui.scene.CreateGameObject("bar");
    bar->transform().SetLocalScale(glm::vec3(2.0f));
    auto* pulse = bar->AddComponent<PulseAnimationUIView>();
    pulse->_rectTransform = &bar->transform();
    pulse->_speed = 4.0f;
    pulse->_amplitude = 0.1f;
    pulse->StartAnimating();
    ui.Frame();
    EXPECT_EQ(bar->transform().LocalScale(), glm::vec3(2.0f));  // not before Init
    pulse->Init();
    ui.Frame();
    // The amplitude is added to the resting scale, not multiplied by it, so the scale swings
    // between 1.9 and 2.1.
    const float expected = 2.0f + 0.1f * std::sin(Time::TimeSinceStart() * 4.0f);
    EXPECT_NEAR(bar->transform().LocalScale().y, expected, 1e-5f);
    pulse->StopAnimating();
    // Checked without another frame: StopAnimating itself restores the scale.
    EXPECT_EQ(bar->transform().LocalScale(), glm::vec3(2.0f));
}

TEST(MaintainSizeRelativeToCamera, TheSizeGrowsWithTheDistance) {
    UITestScene ui;
    GameObject* eye = ui.scene.CreateGameObject("camera");
    // The marker is given no camera, so it depends on this one being the main camera.
    eye->AddComponent<Camera>()->SetMain(true);
    GameObject* marker = ui.scene.CreateGameObject("marker");
    marker->transform().SetLocalScale(glm::vec3(0.5f));
    marker->transform().SetPosition({0.0f, 0.0f, 28.0f});
    marker->AddComponent<MaintainSizeRelativeToCameraView>();
    ui.Frame();
    // At distance 28 the 0.5 scale doubles, and at 14 it is 0.5 again, so the factor is distance /
    // 14. It applies to the original scale; applied to the current 1.0, the second check would
    // give 1.0.
    EXPECT_NEAR(marker->transform().LocalScale().x, 1.0f, 1e-5f);
    marker->transform().SetPosition({0.0f, 0.0f, 14.0f});
    ui.Frame();
    EXPECT_NEAR(marker->transform().LocalScale().z, 0.5f, 1e-5f);
}

TEST(SafeArea, SpansTheScreensSafeRectangleAgainWhenTheScreenChanges) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    // Set before the component is added, because the first two checks run without a frame. The
    // rectangle runs from y = 40 to 40 + 880 = 920 of 960, which gives the anchors.
    Screen::SetSafeArea({0, 40, 540, 880});
    GameObject* area = ui.AddRect("safe", canvas->transform(), {0, 0}, {0, 0});
    area->AddComponent<SafeArea>();
    EXPECT_EQ(RectTransform::Of(*area)->AnchorMin(), glm::vec2(0.0f, 40.0f / 960.0f));
    EXPECT_EQ(RectTransform::Of(*area)->AnchorMax(), glm::vec2(1.0f, 920.0f / 960.0f));
    Screen::SetSize(540, 1080);
    Screen::SetSafeArea({0, 60, 540, 960});
    // The component notices the new screen during a frame. The area now runs from 60 to 1020 of
    // 1080, which is 960 high.
    ui.Frame();
    EXPECT_EQ(RectTransform::Of(*area)->AnchorMin(), glm::vec2(0.0f, 60.0f / 1080.0f));
    EXPECT_NEAR(RectTransform::Of(*area)->ScreenRect().height, 960.0f, 1e-3f);
}
