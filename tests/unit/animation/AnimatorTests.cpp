/*
 * Checks the Animator state machine frame by frame: timed states, bool and trigger transitions,
 * jumps by Play, and warnings for bad names. The fixture builds one controller in a Scene; a
 * typical test changes parameters and then calls Frame, which advances the global clock and
 * updates the scene, and only that update takes a transition. Time and Log are shared by the whole
 * process, so SetUp resets the clock, and tests that count warnings clear the log first.
 */
#include <gtest/gtest.h>

#include <string>

#include "vosk/engine/Animator.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

using namespace Vosk::Engine;

namespace {

// A unit's controller: idle, running and pushing poses, and a one-shot pulse.
class AnimatorTest : public ::testing::Test {
protected:
    Scene scene;
    Animator* animator = nullptr;

    void SetUp() override {
        Log::SetEcho(false);
        Time::Reset();
        // Raises the cap on one frame's time so that long steps, such as the 2 s frame in the
        // first test, count in full.
        Time::SetMaximumDeltaTime(10.0f);
        animator = scene.CreateGameObject("Unit")->AddComponent<Animator>();
        animator->AddState("Idle", 2.0f);
        animator->AddState("Run", 1.0f);
        animator->AddState("Push", 0.5f);
        animator->AddState("Pulse", 0.5f, false);
        animator->AddBool("IsRunning");
        animator->AddBool("IsPushing");
        animator->AddTrigger("Pulse");
        animator->AddTransition("Idle", "Run", "IsRunning", true);
        animator->AddTransition("Run", "Idle", "IsRunning", false);
        animator->AddTransition("Run", "Push", "IsPushing", true);
        animator->AddTransition("Push", "Run", "IsPushing", false);
        animator->AddAnyStateTransition("Pulse", "Pulse");
        animator->AddExitTransition("Pulse", "Idle");
    }

    void Frame(float seconds) {
        Time::Advance(seconds);
        scene.Update();
    }

    static int Warnings() {
        int count = 0;
        for (const LogLine& line : Log::Lines()) count += line.level == LogLevel::Warning ? 1 : 0;
        return count;
    }
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndAdvancesByScaledTime) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->CurrentStateHash(), Animator::StringToHash("Idle"));
    const Animator* empty = scene.CreateGameObject("Empty")->AddComponent<Animator>();
    EXPECT_EQ(empty->CurrentStateHash(), Animator::StringToHash("")) << "no state reads as the empty name";
    Frame(0.5f);
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.25f);
    // At half speed 0.5 s counts as 0.25 s, an eighth of the 2 s clip: 0.25 + 0.125 = 0.375. The
    // next 2 s at full speed add a whole turn.
    Time::SetTimeScale(0.5f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.375f);
    Time::SetTimeScale(1.0f);
    Frame(2.0f);
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 1.375f) << "a looping clip keeps counting";
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolsMoveBetweenStatesBothWays) {
    animator->SetBool("IsRunning", true);
    Frame(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    // The frame that takes a transition leaves the new state at its start; its 0.1 s is not
    // credited to Run.
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.0f);
    animator->SetBool(Animator::StringToHash("IsPushing"), true);
    Frame(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Push");
    EXPECT_EQ(animator->CurrentStateHash(), Animator::StringToHash("Push"));
    EXPECT_TRUE(animator->GetBool("IsPushing"));
    animator->SetBool("IsPushing", false);
    animator->SetBool("IsRunning", false);
    Frame(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Run") << "one transition per frame";
    Frame(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByItsTransitionAndAnEndedClipMovesOn) {
    animator->SetTrigger("Pulse");
    EXPECT_TRUE(animator->GetBool("Pulse"));
    Frame(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Pulse");
    EXPECT_FALSE(animator->GetBool("Pulse"));

    Frame(0.2f);
    animator->SetTrigger("Pulse");
    Frame(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Pulse");
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.0f) << "pulsing again restarts the pulse";

    // The restarted 0.5 s clip stands at 0.3 s after this frame and at 0.6 s after the next, past
    // its end, so the exit transition to Idle fires.
    Frame(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "Pulse");
    Frame(0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetTrigger("Pulse");
    animator->ResetTrigger("Pulse");
    Frame(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

// An animator left in one state for many frames stops reading its
// transitions; whatever could make one hold must wake it.
TEST_F(AnimatorTest, AStateHeldForManyFramesStillAnswersEveryChange) {
    struct Case {
        const char* name;
        const char* heldIn;
        void (*change)(Animator&);
        const char* after;
    };
    const Case cases[] = {
        {"a bool", "Idle", [](Animator& a) { a.SetBool("IsRunning", true); }, "Run"},
        {"a bool by id", "Run", [](Animator& a) { a.SetBool(Animator::StringToHash("IsPushing"), true); }, "Push"},
        {"a trigger", "Push", [](Animator& a) { a.SetTrigger("Pulse"); }, "Pulse"},
        {"a jump to a state that leaves at once", "Run", [](Animator& a) { a.Play("Push"); }, "Run"},
        {"a new transition", "Idle", [](Animator& a) { a.AddTransition("Idle", "Push", "IsPushing", false); }, "Push"},
    };
    for (const Case& c : cases) {
        // Builds a new Unit with a new Animator in the same scene and points animator at it, so no
        // case inherits parameters or transitions from the one before.
        SetUp();
        // The bool that belongs to the held state must stay set, or the state's own transition
        // would leave it within the five frames: IsRunning for Run, IsPushing for Push.
        if (std::string(c.heldIn) != "Idle") animator->Play(c.heldIn);
        if (std::string(c.heldIn) == "Run") animator->SetBool("IsRunning", true);
        if (std::string(c.heldIn) == "Push") animator->SetBool("IsPushing", true);
        for (int i = 0; i < 5; ++i) Frame(0.1f);
        ASSERT_EQ(animator->CurrentStateName(), c.heldIn) << c.name;
        c.change(*animator);
        Frame(0.1f);
        EXPECT_EQ(animator->CurrentStateName(), c.after) << c.name;
    }
    // A clip that ends is watched however long the state lasts.
    animator->Play("Pulse");
    // Four frames reach 0.4 s of the 0.5 s clip and the next one 0.6 s. The last check must follow
    // at once: this animator still has the last case's transition from Idle to Push, which would
    // hold one frame later.
    for (int i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Pulse");
    Frame(0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndDisablingFreezesIt) {
    // Without this bool the transition from Run to Idle would hold, and the animator would leave
    // Run once enabled again.
    animator->SetBool("IsRunning", true);
    animator->Play("Run", 0, 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.5f);
    animator->SetEnabled(false);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.5f);
    animator->Play(animator->CurrentStateName());
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.0f) << "rewinds while frozen";
    animator->SetEnabled(true);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.25f);
}

TEST_F(AnimatorTest, BadNamesLeaveTheStateAloneWithOneWarningEach) {
    Log::Clear();
    animator->Play("Fly");
    animator->Play("Run", 2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    for (int i = 0; i < 3; ++i) animator->SetBool("IsFlying", true);
    animator->SetBool("Pulse", true);
    animator->SetTrigger("IsRunning");
    EXPECT_FALSE(animator->GetBool("IsFlying"));
    EXPECT_FALSE(animator->GetBool("IsRunning"));
    // The five are the unknown state, the 2 passed to Play, the unknown bool, a trigger set as a
    // bool and a bool set as a trigger. The repeated IsFlying calls warn once, as the third line,
    // and GetBool adds none.
    EXPECT_EQ(Warnings(), 5);
    EXPECT_NE(Log::Lines()[2].text.find("'IsFlying'"), std::string::npos);
}

TEST_F(AnimatorTest, ClipLengthsFollowTheStateOrder) {
    // Clips are numbered in the order of the AddState calls, Idle 0 to Pulse 3; an index past the
    // end gives 0 and a warning.
    EXPECT_EQ(animator->ClipCount(), 4);
    EXPECT_FLOAT_EQ(animator->ClipLength(0), 2.0f);
    EXPECT_FLOAT_EQ(animator->ClipLength(3), 0.5f);
    Log::Clear();
    EXPECT_FLOAT_EQ(animator->ClipLength(4), 0.0f);
    EXPECT_EQ(Warnings(), 1);
}

TEST(AnimatorWithoutStates, HasNoStateAndUpdatesHarmlessly) {
    Scene scene;
    Animator* animator = scene.CreateGameObject("Empty")->AddComponent<Animator>();
    Time::Advance(0.1f);
    scene.Update();
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.0f);
}

}  // namespace
