/*
 * Sends presses, moves and releases through Input and checks which UI objects react and when. The
 * scene's Press, Release and Tap let the event be handled before they return, while direct Input
 * calls wait for the next Frame. ButtonScene counts presses and clicks on one button, and
 * PointerProbe logs raw events by object name to show who received them and in what order. The
 * last test puts a row's click and a list's drag in competition for one finger.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/ui/UITestScene.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/EventHandlers.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/ScrollRect.h"

using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::SCREEN_CENTRE;
using Vosk::Tests::UITestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
const glm::vec2 ASIDE{40.0f, 40.0f};

// Writes down every pointer event it gets.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    // The log is held by reference and shared between probes, which keeps their events in one
    // sequence. No event may reach a probe once the vector is gone.
    explicit PointerProbe(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { _log.push_back(gameObject().Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { _log.push_back(gameObject().Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { _log.push_back(gameObject().Name() + ".click"); }

private:
    std::vector<std::string>& _log;
};

struct ButtonScene {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    // On screen this is 100 by 50 pixels around the centre, so a slide of (40, 10) stays on the
    // button and ASIDE lies well off it.
    Button* button = ui.AddImage("button", canvas->transform(), {0, 0}, {200, 100})->gameObject().AddComponent<Button>();
    int clicks = 0;
    int presses = 0;
    ButtonScene() {
        button->OnClick() += [this] { ++clicks; };
        button->OnPointerPressed() += [this] { ++presses; };
    }
};

struct GestureCase {
    const char* name;
    glm::vec2 down;
    glm::vec2 up;
    int clicks;
};

void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

class ButtonGesture : public ::testing::TestWithParam<GestureCase> {};

}  // namespace

TEST_P(ButtonGesture, ClicksOnlyWhenTheFingerGoesDownAndUpOnIt) {
    ButtonScene s;
    s.ui.Press(GetParam().down);
    // The move gets a frame of its own before the release, so the finger is seen at its new place
    // while still down.
    Input::Move(GetParam().up);
    s.ui.Frame();
    s.ui.Release(GetParam().up);
    EXPECT_EQ(s.clicks, GetParam().clicks);
}

// A click needs both ends on the button: slideOff starts there and ends aside, slideOn does the
// reverse, and both give 0.
INSTANTIATE_TEST_SUITE_P(PointerEvents, ButtonGesture,
                         ::testing::Values(GestureCase{"tap", SCREEN_CENTRE, SCREEN_CENTRE, 1},
                                           GestureCase{"slideWithinTheButton", SCREEN_CENTRE, SCREEN_CENTRE + glm::vec2(40, 10), 1},
                                           GestureCase{"slideOff", SCREEN_CENTRE, ASIDE, 0},
                                           GestureCase{"slideOn", ASIDE, SCREEN_CENTRE, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointerEvents, APressReportsAtOnceAndAClickOnRelease) {
    ButtonScene s;
    s.ui.Press(SCREEN_CENTRE);
    EXPECT_EQ(s.presses, 1);
    EXPECT_EQ(s.clicks, 0);
    s.ui.Release(SCREEN_CENTRE);
    EXPECT_EQ(s.clicks, 1);
}

TEST(PointerEvents, ALockedButtonDoesNothing) {
    ButtonScene s;
    s.button->SetInteractable(false);
    s.ui.Tap(SCREEN_CENTRE);
    // The button's own flag is set back to true first, so the second tap meets the group's lock
    // alone. The Disabled state at the end therefore comes from the group.
    s.button->SetInteractable(true);
    s.button->gameObject().AddComponent<CanvasGroup>()->interactable = false;
    s.ui.Tap(SCREEN_CENTRE);
    EXPECT_EQ(s.presses + s.clicks, 0);
    EXPECT_EQ(s.button->CurrentState(), Selectable::State::Disabled);
}

TEST(PointerEvents, AnEventGoesToTheNearestObjectUpTheHierarchyThatTakesIt) {
    UITestScene ui;
    std::vector<std::string> log;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* card = ui.AddImage("card", canvas->transform(), {0, 0}, {300, 300});
    card->gameObject().AddComponent<PointerProbe>(log);
    // The canvas has a probe too, so an event that went on past the card would show up in the log.
    // The icon on top has none, which is why its events go up to the card.
    canvas->gameObject().AddComponent<PointerProbe>(log);
    ui.AddImage("icon", card->transform(), {0, 0}, {100, 100});
    ui.Tap(SCREEN_CENTRE);
    EXPECT_THAT(log, ElementsAre("card.down", "card.up", "card.click"));
}

TEST(PointerEvents, APressAndReleaseInOneFrameIsStillAClick) {
    ButtonScene s;
    // Both events are queued before a single frame runs, unlike with Tap's separate helpers.
    // Handling only the latest pointer state would lose the press.
    Input::Press(SCREEN_CENTRE);
    Input::Release(SCREEN_CENTRE);
    s.ui.Frame();
    EXPECT_EQ(s.clicks, 1);
}

// A finger that drags a list must not also press the row it started on.
TEST(PointerEvents, DraggingAListCancelsTheClickOfTheRowUnderTheFinger) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* viewport = ui.AddImage("viewport", canvas->transform(), {0, 0}, {400, 400});
    viewport->gameObject().AddComponent<RectMask2D>();
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    GameObject* content = ui.AddRect("content", viewport->transform(), {0, 0}, {400, 1200});
    RectTransform::Of(*content)->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    RectTransform::Of(*content)->SetPivot({0.5f, 1.0f});
    RectTransform::Of(*content)->SetAnchoredPosition({0, 0});
    scroll->content = RectTransform::Of(*content);
    // Without inertia the content moves no further than the finger takes it, so the final offset
    // can be checked exactly.
    scroll->inertia = false;
    auto* row = ui.AddImage("row", content->transform(), {0, -100}, {400, 100})->gameObject().AddComponent<Button>();
    int clicks = 0;
    row->OnClick() += [&] { ++clicks; };

    const glm::vec2 onRow = SCREEN_CENTRE + glm::vec2(0, 50);
    ui.Press(onRow);
    // Four moves of 20 pixels with a frame after each make this a drag in steps rather than one
    // jump.
    for (int step = 1; step <= 4; ++step) {
        Input::Move(onRow + glm::vec2(0, 20.0f * static_cast<float>(step)));
        ui.Frame();
    }
    // Released where the last move ended, so the release adds no distance of its own.
    ui.Release(onRow + glm::vec2(0, 80));
    EXPECT_EQ(clicks, 0);
    // The finger moved 80 pixels, which is 160 canvas units, and the content follows in full, with
    // nothing lost to the start of the drag. That is well inside the range of 1200 - 400 = 800.
    EXPECT_NEAR(RectTransform::Of(*content)->AnchoredPosition().y, 160.0f, 1e-3f);
    // A click count of 0 would not reveal a row left in its pressed state, so the state is checked
    // as well.
    EXPECT_EQ(row->CurrentState(), Selectable::State::Normal);
}
