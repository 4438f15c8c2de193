/*
 * Drives the game's screens, built from their registered templates, through their own methods and
 * button events, and reads the texts, colours and active flags that result. Screens registers the
 * templates and starts the routine runner; Make then instantiates one by name and hands back its
 * view. A view is given its callbacks through Init, or through Create for matchmaking, before it
 * is used, and the tests record what those callbacks receive. Time passes only when Seconds ticks
 * the runner and the scene together.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Sprites/GameSprites.h"
#include "content/UI/FightHUDTemplates.h"
#include "content/UI/FightScreenTemplates.h"
#include "content/UI/MenuTemplates.h"
#include "core/Components/PulseAnimationUIView.h"
#include "core/Components/VoskImage.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/UI/DefeatUIView.h"
#include "features/UI/HUDUIView.h"
#include "features/UI/MainMenuUIView.h"
#include "features/UI/MatchmakingUIView.h"
#include "features/UI/MatchmakingUIViewSettings.h"
#include "features/UI/MatchmakingUserUIView.h"
#include "features/UI/PickCardsUIView.h"
#include "features/UI/UserProfileIconUIView.h"
#include "features/UI/UserProfileMenuUIView.h"
#include "features/UI/VictoryUIView.h"
#include "features/UserService/User.h"
#include "support/RecordFromJson.h"
#include "unit/ui/UITestScene.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/Text.h"

using namespace Vosk::UI::Runtime;

namespace {

// The screens as the shipped templates build them, in a scene of their own.
struct Screens : Vosk::Tests::UITestScene {
    // The base class has set up the scene and event system by now. Templates must be registered
    // before Make looks one up by name.
    Screens() {
        Vosk::Content::Runtime::GameSprites::Register();
        Vosk::Content::Runtime::FightHUDTemplates::Register();
        Vosk::Content::Runtime::FightScreenTemplates::Register();
        Vosk::Content::Runtime::MenuTemplates::Register();
        Vosk::Core::Runtime::VoskRoutineRunner::Init();
    }
    // Null when the template cannot be instantiated, so a test can assert on the view before using
    // it.
    template <class View>
    View* Make(const char* templateName) {
        Vosk::Engine::GameObject* object = Vosk::Engine::Templates::Instantiate(templateName);
        return object ? object->GetComponent<View>() : nullptr;
    }
    // Rounds to whole steps of 1/60 s: 0.9 gives 54 and 0.02 gives 1.2, hence a single step.
    // Routines advance before the frame in each step.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Vosk::Core::Runtime::VoskRoutineRunner::Tick(1.0f / 60.0f);
            Frame();
        }
    }
};

// Reads the object's own flag, so a part can count as shown whatever its parents are.
bool Shown(const Vosk::Engine::Component* part) { return part->gameObject().ActiveSelf(); }

}  // namespace

TEST(FightHUDView, TheClockShowsMinutesAndSecondsAndPulsesEachSecondOfTheLastTen) {
    Screens s;
    auto* hud = s.Make<HUDUIView>("PFB_HUDUIView");
    ASSERT_NE(hud, nullptr);
    hud->Init([] {});
    struct Case {
        float time;
        const char* text;
        // -1 as long as the clock has not come into its last ten seconds.
        int lastSecond;
    };
    // All cases run on one view in this order. Parts of a second are cut off and not rounded: 65.9
    // shows 01:05. From 9.99 to 9.5 the second stays 9, and 0.2 still counts as second 0.
    for (const Case& c : {Case{65.9f, "01:05", -1}, Case{120.0f, "02:00", -1}, Case{9.99f, "00:09", 9},
                          Case{9.5f, "00:09", 9}, Case{0.2f, "00:00", 0}}) {
        hud->UpdateGameTimer(c.time, false);
        EXPECT_EQ(hud->_timerText->text, c.text) << c.time;
        EXPECT_EQ(hud->LastSecond(), c.lastSecond) << c.time;
    }
    EXPECT_FALSE(Shown(hud->_overtimeText)) << "outside overtime the countdown shows no banner";
}

TEST(FightHUDView, OvertimeTurnsTheClockRedAndFlashesItsBannerAndTheLastSeconds) {
    Screens s;
    auto* hud = s.Make<HUDUIView>("PFB_HUDUIView");
    hud->Init([] {});
    hud->UpdateOvertime(true);
    EXPECT_EQ(hud->_overtimeText->text, "OVERTIME!!!");
    EXPECT_TRUE(Shown(hud->_overtimeText));
    EXPECT_EQ(hud->_timerBackgroundImage->color, glm::vec4(1.0f, 0.0f, 0.0f, 0.4f));
    // Runs just past the banner's time, so the next check sees it gone.
    s.Seconds(0.9f);
    EXPECT_FALSE(Shown(hud->_overtimeText)) << "the banner stays up for 0.8 s";
    hud->UpdateGameTimer(30.0f, true);
    EXPECT_FALSE(Shown(hud->_overtimeText)) << "above ten seconds only the clock changes";
    // At ten seconds or less the overtime label is used again, now for the whole seconds left: 8.4
    // shows 8.
    hud->UpdateGameTimer(8.4f, true);
    EXPECT_EQ(hud->_overtimeText->text, "8");
    EXPECT_TRUE(Shown(hud->_overtimeText));
    hud->UpdateOvertime(false);
    // Only the colour goes back to black; the background's alpha of 0.4 is the same in both
    // states.
    EXPECT_EQ(hud->_timerBackgroundImage->color, glm::vec4(0.0f, 0.0f, 0.0f, 0.4f));
}

TEST(FightHUDView, TheHomeButtonAsksFirstAndOnlyTheExitButtonLeaves) {
    Screens s;
    auto* hud = s.Make<HUDUIView>("PFB_HUDUIView");
    int left = 0;
    hud->Init([&] { ++left; });
    hud->ShowAreYouSurePanel();
    EXPECT_TRUE(hud->_areYouSurePanel->ActiveSelf());
    // OnClick() gives the button's event and the second pair of brackets fires it, as a click
    // would but without a pointer or a layout.
    hud->_cancelExitButton->OnClick()();
    EXPECT_FALSE(hud->_areYouSurePanel->ActiveSelf());
    EXPECT_EQ(left, 0);
    // The second round opens the panel through the button, where the first called the method
    // directly. Leaving runs the callback once and also closes the panel.
    hud->_homeButton->OnClick()();
    hud->_exitFightButton->OnClick()();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(hud->_areYouSurePanel->ActiveSelf());
}

TEST(CardHandView, TheFlowBarShowsWholeFlowItsMaximumAndPulsesWhenFull) {
    Screens s;
    auto* hand = s.Make<PickCardsUIView>("PFB_PickCardsUIView");
    ASSERT_NE(hand, nullptr);
    hand->Init([](Vosk::Cards::Runtime::CardModel*, PickCardUIView*) {});
    const std::string initial = hand->_flowText->text;
    hand->UpdateFlow(0.4f, 10.0f);
    EXPECT_EQ(hand->_flowText->text, initial) << "a first report below 1 leaves the number as it was";
    EXPECT_EQ(hand->_maxFlowText->text, "max 10");
    // The number is cut to 9 although the bar already counts as full: 9.97 is 0.03 short of 10 and
    // pulses, while 9.9 below is 0.1 short and stops the pulse.
    hand->UpdateFlow(9.97f, 10.0f);
    EXPECT_EQ(hand->_flowText->text, "9");
    EXPECT_TRUE(hand->_flowBarPulseAnimationUIView->_isAnimating);
    hand->UpdateFlow(9.9f, 10.0f);
    EXPECT_FALSE(hand->_flowBarPulseAnimationUIView->_isAnimating);
    // A fraction in the maximum is kept, while a whole one is written without decimals, as in "max
    // 10".
    hand->UpdateFlow(7.5f, 7.5f);
    EXPECT_EQ(hand->_maxFlowText->text, "max 7.5");
}

TEST(ResultScreens, VictoryShowsGainsWithAPlusAndDefeatShowsTheChangeAsItIs) {
    Screens s;
    auto* victory = s.Make<VictoryUIView>("PFB_VictoryUIView");
    auto* defeat = s.Make<DefeatUIView>("PFB_DefeatUIView");
    int clicks = 0;
    victory->Init([&] { ++clicks; });
    defeat->Init([&] { ++clicks; });
    EXPECT_FALSE(Shown(victory));
    victory->Show(30, 69);
    EXPECT_EQ(victory->_trophiesText->text, "+30");
    EXPECT_EQ(victory->_diamondsText->text, "+69");
    // Braces on std::pair turn both literals into const char*, so the two pairs share one type
    // although the texts differ in length. A gain on the defeat screen gets no plus sign.
    for (const auto& [trophies, text] : {std::pair{-20, "-20"}, std::pair{20, "20"}}) {
        defeat->Show(trophies);
        EXPECT_EQ(defeat->_trophiesText->text, text);
    }
    defeat->_button->OnClick()();
    EXPECT_FALSE(Shown(defeat)) << "the screen hides before it hands back";
    // Both screens count into clicks, but only the defeat button was pressed.
    EXPECT_EQ(clicks, 1);
}

TEST(MatchmakingScreen, AWaitOfNoTimeEndsOnTheNextTickNeverInsideShow) {
    Screens s;
    MatchmakingUIViewSettings settings;
    // A duration of 0 is the edge case: the wait is over at once, yet the callback must still come
    // from a later tick, or the caller would be called back before Show returned.
    Vosk::Tests::ReadRecord(settings, R"({"Template": "PFB_MatchmakingUIView", "MatchMadeDuration": 0})");
    int made = 0;
    auto* screen = MatchmakingUIView::Create(&settings, [&] { ++made; });
    ASSERT_NE(screen, nullptr);
    const Vosk::Users::Runtime::User player("Ada", 0, 10, {"ICN_Profile_00"});
    const Vosk::Users::Runtime::User opponent("Bo", 0, 20, {"ICN_Profile_00"});
    screen->Show(player, opponent);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(Shown(screen));
    EXPECT_EQ(screen->_opponent->_usernameText->text, "Bo");
    // Comes to exactly one tick, which is enough to end the wait, call back and hide the screen.
    s.Seconds(0.02f);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Shown(screen));
}

TEST(ProfilePanel, AnIconChoiceIsPreviewedCancelledOrCommittedAndTheSwitchesMirrorTheirKnob) {
    Screens s;
    auto* menu = s.Make<MainMenuUIView>("PFB_MainMenuUIView");
    ASSERT_NE(menu, nullptr);
    Vosk::UI::UserProfileMenuUIView* profile = menu->UserProfileMenu();
    std::vector<int> icons;
    std::vector<std::string> names;
    std::vector<bool> music;
    // Set before Init so that the knob has a known place with three different coordinates to
    // compare with later.
    profile->_musicToggleRectTransform->SetLocalPosition({40.0f, 5.0f, 3.0f});
    // Icon 2 is the current one and the music switch starts off, the other two on.
    profile->Init(2, [&](int i) { icons.push_back(i); }, [&](const std::string& n) { names.push_back(n); }, false,
                  true, true, [&](bool v) { music.push_back(v); }, [](bool) {}, [](bool) {});
    const Vosk::Users::Runtime::User player("Ada", 2, 1500, {"ICN_Profile_00"});
    profile->Show(player);
    EXPECT_EQ(profile->_trophiesText->text, "1.5K");
    // Collects the index of each icon whose indicator is on, so comparing with one number also
    // shows that no second icon is lit.
    const auto selected = [&] {
        std::vector<int> on;
        for (auto* icon : profile->_userProfileIconUIViews) {
            if (icon->_selectedIndicator->ActiveSelf()) on.push_back(icon->Index());
        }
        return on;
    };
    // A click only previews: after cancel the mark is back on 2 and no callback has run.
    profile->HandleIconClicked(4);
    profile->HandleCancelClicked();
    EXPECT_EQ(selected(), std::vector<int>{2});
    EXPECT_TRUE(icons.empty());
    profile->HandleIconClicked(4);
    profile->HandleOkayClicked();
    EXPECT_EQ(icons, std::vector<int>{4});
    EXPECT_EQ(names, std::vector<std::string>{"Ada"}) << "okay reports the name even unchanged";

    profile->ToggleMusic();
    // Switched on, the knob mirrors its x and has z at 0; switched off, it returns to the exact
    // place it was given above.
    EXPECT_EQ(profile->_musicToggleRectTransform->LocalPosition(), glm::vec3(-40.0f, 5.0f, 0.0f));
    profile->ToggleMusic();
    EXPECT_EQ(profile->_musicToggleRectTransform->LocalPosition(), glm::vec3(40.0f, 5.0f, 3.0f));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(music, (std::vector<bool>{true, false}));
}

TEST(ProfilePanel, ABlankNameIsRefusedWithItsReasonAndTheOldNameComesBack) {
    Screens s;
    auto* menu = s.Make<MainMenuUIView>("PFB_MainMenuUIView");
    Vosk::UI::UserProfileMenuUIView* profile = menu->UserProfileMenu();
    std::vector<std::string> names;
    profile->Init(0, [](int) {}, [&](const std::string& n) { names.push_back(n); }, true, true, true, [](bool) {},
                  [](bool) {}, [](bool) {});
    const Vosk::Users::Runtime::User player("Ada", 0, 0, {"ICN_Profile_00"});
    profile->Show(player);
    // Empty, spaces and a tab are all refused. Each refusal puts Ada back in the field, so each
    // pass starts from the same state.
    for (const char* blank : {"", "   ", "\t"}) {
        profile->_usernameInputField->SetText(blank);
        profile->HandleOkayClicked();
        EXPECT_EQ(profile->_usernameInputField->GetText(), "Ada");
        EXPECT_TRUE(Shown(profile->_usernameErrorText));
        EXPECT_EQ(profile->_usernameErrorText->text, "A name cannot be empty");
    }
    EXPECT_TRUE(names.empty());
    profile->_usernameInputField->SetText("Bea");
    profile->HandleOkayClicked();
    EXPECT_EQ(names, std::vector<std::string>{"Bea"});
    // The message was still up from the last refusal; an accepted name takes it down.
    EXPECT_FALSE(Shown(profile->_usernameErrorText));
}
