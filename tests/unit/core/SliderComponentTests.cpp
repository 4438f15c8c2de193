/*
 * Checks the slider views: the plain fill, the animated two-fill bar, separator marks, the
 * three-piece bar with end caps, and the slider with a handle to drag. The tests build small
 * canvases through UITestScene, wire the view's fields by hand and then set values or move the
 * pointer. Animated moves advance only through VoskRoutineRunner::Tick, and pointer input is taken
 * up by ui.Frame. Handlers on OnValueChanged record what was reported, so the tests can compare
 * both the numbers and their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/Components/AnimatedSliderUIView.h"
#include "core/Components/InteractableSliderUIView.h"
#include "core/Components/SeparatedSliderUIView.h"
#include "core/Components/SliderHandleUIView.h"
#include "core/Components/ThreePieceSliderUIView.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "unit/ui/UITestScene.h"
#include "vosk/engine/Sprite.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/Texture.h"

using namespace Vosk::Core::Runtime;
using namespace Vosk::Engine;
using namespace Vosk::Engine::UI;
using Vosk::Tests::UITestScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
constexpr float FRAME = 0.02f;

// Separate calls give separate sprites, so the tests can tell them apart by comparing pointers.
std::shared_ptr<const Sprite> MakeSprite(const char* name) {
    return std::make_shared<Sprite>(std::make_shared<Texture>(4, 4), glm::vec4(0.0f), 100.0f, name);
}

// The flow bar: a base (static) fill and an animated fill over 0.2 s.
struct FlowBar {
    // The members below are built from ui and canvas in this order, so ui has to stay first.
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    Image* staticFill = ui.AddImage("fill", canvas->transform(), {0, 0}, {600, 40});
    Image* animatedFill = ui.AddImage("animated", canvas->transform(), {0, 0}, {600, 40});
    AnimatedSliderUIView* slider = canvas->gameObject().AddComponent<AnimatedSliderUIView>();
    std::shared_ptr<const Sprite> up = MakeSprite("up");
    std::shared_ptr<const Sprite> down = MakeSprite("down");
    std::vector<float> reported;
    std::vector<float> staticSteps;

    FlowBar() {
        VoskRoutineRunner::Init();
        slider->SetFillImage(staticFill);
        slider->_animatedFill = animatedFill;
        slider->_positiveFillAnimationSprite = up;
        slider->_negativeFillAnimationSprite = down;
        // With a maximum of 10, a value of 3 is a fill of 0.3.
        slider->SetMaxValue(10.0f);
        // The static fill is read inside the handler, which shows that it has already moved when
        // the value is reported. The handler captures this, so a FlowBar must stay where it was
        // built.
        slider->OnValueChanged() += [this](float v) {
            reported.push_back(v);
            staticSteps.push_back(staticFill->FillAmount());
        };
    }
    // Jumps to a starting value and forgets what that reported, so a test sees only the changes it
    // makes afterwards.
    void Settle(float value) {
        slider->SetValue(value, false);
        reported.clear();
        staticSteps.clear();
    }
    // Ticks in whole frames until the time is covered. The sum is a float, so rounding may add one
    // frame; the tests leave room for that.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += FRAME) VoskRoutineRunner::Tick(FRAME);
    }
};
}  // namespace

// Going from 3 to 5.6, the static fill stays at 0.3 until the moving bar passes 4 and then 5. The
// 5 comes twice: once when it is passed and once when the move ends. The static fill stops at the
// whole unit, 0.5, while the animated one goes on to 0.56.
TEST(AnimatedSlider, GrowingStepsTheWholeUnitsAsTheBarPassesThem) {
    FlowBar bar;
    bar.Settle(3.0f);
    bar.slider->SetValue(5.6f, true);
    EXPECT_FLOAT_EQ(bar.staticFill->FillAmount(), 0.3f);
    bar.Run(0.3f);
    EXPECT_THAT(bar.reported, ElementsAre(4.0f, 5.0f, 5.0f));
    EXPECT_THAT(bar.staticSteps, ElementsAre(0.4f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(bar.animatedFill->FillAmount(), 0.56f);
    EXPECT_EQ(bar.animatedFill->sprite, bar.up);
}

// On the way down the static fill keeps its old whole unit, 0.5, while the animated fill shrinks.
// Only when the move is over does it drop to 0.2, with a single report of 2 and none for the units
// passed between.
TEST(AnimatedSlider, ShrinkingWaitsForTheEndAndUsesTheOtherSprite) {
    FlowBar bar;
    bar.Settle(5.6f);
    bar.slider->SetValue(2.2f, true);
    EXPECT_EQ(bar.animatedFill->sprite, bar.down);
    bar.Run(0.1f);
    EXPECT_THAT(bar.reported, IsEmpty());
    EXPECT_FLOAT_EQ(bar.staticFill->FillAmount(), 0.5f);
    EXPECT_LT(bar.animatedFill->FillAmount(), 0.56f);
    bar.Run(0.2f);
    EXPECT_THAT(bar.reported, ElementsAre(2.0f));
    EXPECT_FLOAT_EQ(bar.staticFill->FillAmount(), 0.2f);
    EXPECT_FLOAT_EQ(bar.animatedFill->FillAmount(), 0.22f);
}

// Even without a move the static fill and the reported value use the whole units, 7 out of 7.5,
// and the animated fill shows the exact value.
TEST(AnimatedSlider, WithoutAnimationBothFillsLandAtOnce) {
    FlowBar bar;
    bar.slider->SetValue(7.5f, false);
    EXPECT_THAT(bar.reported, ElementsAre(7.0f));
    EXPECT_FLOAT_EQ(bar.staticFill->FillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(bar.animatedFill->FillAmount(), 0.75f);
}

TEST(AnimatedSlider, ANewValueMidMoveStartsFromWhereTheBarIs) {
    FlowBar bar;
    bar.Settle(0.0f);
    bar.slider->SetValue(10.0f, true);
    bar.Run(0.1f);
    // Shows that the first move was well under way when the second value arrives.
    const float midway = bar.animatedFill->FillAmount();
    bar.slider->SetValue(2.0f, true);
    bar.Run(0.3f);
    EXPECT_GT(midway, 0.3f);
    EXPECT_EQ(bar.reported.back(), 2.0f);
    EXPECT_FLOAT_EQ(bar.animatedFill->FillAmount(), 0.2f);
    // Neither the replaced move nor the new one may be left running.
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
}

TEST(AnimatedSlider, AFillThatGoesAwayMidMoveStopsItSilently) {
    FlowBar bar;
    bar.Settle(3.0f);
    bar.slider->SetValue(9.0f, true);
    // Two frames are far less than the 0.2 s move, so the fill is destroyed while the move is
    // still going.
    bar.Run(0.04f);
    bar.ui.scene.Destroy(&bar.animatedFill->gameObject());
    // Counted after the destruction, so a report from any later tick would make the sizes differ.
    const std::size_t before = bar.reported.size();
    bar.Run(0.3f);
    EXPECT_EQ(bar.reported.size(), before);
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 0);
}

TEST(Slider, FillFollowsValueOverMaximumAndAZeroMaximumShowsEmpty) {
    UITestScene ui;
    Image* fill = ui.AddImage("fill", ui.AddCanvas("canvas", 0)->transform(), {0, 0}, {100, 10});
    auto* slider = fill->gameObject().AddComponent<SliderUIView>();
    slider->SetFillImage(fill);
    std::vector<float> values;
    std::vector<float> maxima;
    slider->OnValueChanged() += [&](float v) { values.push_back(v); };
    slider->OnMaxValueChanged() += [&](float v) { maxima.push_back(v); };
    slider->SetMaxValue(5.0f);
    slider->SetValue(3.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
    // A zero maximum must give an empty fill and not the result of a division by zero. The value
    // stays 3 and is not reported again; only the maximum is.
    slider->SetMaxValue(0.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_THAT(values, ElementsAre(3.0f));
    EXPECT_THAT(maxima, ElementsAre(5.0f, 0.0f));
}

namespace {
struct SeparatorCase {
    const char* name;
    float maxValue;
    float threshold;
    std::vector<float> marks;  // along the bar, 0..1
};

// GoogleTest finds this by its name and uses it to print a case in messages.
void PrintTo(const SeparatorCase& c, std::ostream* out) { *out << c.name; }

class Separators : public ::testing::TestWithParam<SeparatorCase> {};

// A 1000-unit bar from x = -500 to 500 on a canvas of scale 0.5 (screen x 20..520).
struct SeparatedBar {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* bar = ui.AddRect("bar", canvas->transform(), {0, 0}, {1000, 40});
    SeparatedSliderUIView* slider = bar->AddComponent<SeparatedSliderUIView>();
    SeparatedBar() {
        // The slider holds the template by name only, so the name is registered before it is
        // assigned.
        Templates::Register("PFB_Separator", [](Scene& scene) {
            GameObject* mark = scene.CreateGameObject("Separator");
            mark->AddComponent<RectTransform>()->SetSizeDelta({4, 40});
            return mark;
        });
        slider->_separatorTemplate = "PFB_Separator";
        slider->_separatorParent = RectTransform::Of(*bar);
        // Two markers without size, at the left and right ends of the bar, give the slider the
        // stretch over which it spreads the marks.
        slider->_sliderStart = RectTransform::Of(*ui.AddRect("start", bar->transform(), {-500, 0}, {0, 0}));
        slider->_sliderEnd = RectTransform::Of(*ui.AddRect("end", bar->transform(), {500, 0}, {0, 0}));
        // Brings the layout up to date, since ActiveMarks reads screen positions.
        Canvas::ForceUpdateCanvases();
    }
    // Unused marks stay in the list but are inactive, so they are left out. A mark at screen x =
    // 120 gives (120 - 20) / 500 = 0.2 along the bar.
    std::vector<float> ActiveMarks() {
        std::vector<float> marks;
        for (const auto& mark : slider->Separators()) {
            if (mark->ActiveSelf()) marks.push_back((mark->transform().Position().x - 20.0f) / 500.0f);
        }
        return marks;
    }
};
}  // namespace

TEST_P(Separators, AMarkEveryThresholdButNoneOnTheEnd) {
    const SeparatorCase& c = GetParam();
    SeparatedBar s;
    // The threshold goes in before the maximum, because setting the maximum is what lays out the
    // marks.
    s.slider->_separatorThreshold = c.threshold;
    s.slider->SetMaxValue(c.maxValue);
    const std::vector<float> marks = s.ActiveMarks();
    // A fatal check, so that the loop below does not index past the expected marks.
    ASSERT_EQ(marks.size(), c.marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_NEAR(marks[i], c.marks[i], 1e-4f) << i;
    EXPECT_FLOAT_EQ(s.slider->MaxValue(), c.maxValue);
}

// A maximum of 5 by steps of 1 gives four marks, as the fifth would sit on the end; 5.5 has room
// for the fifth at 5 / 5.5. For 0.6 by 0.2 a quotient slightly off 3 must not add or lose a mark.
// A threshold of 0 acts as 0.001: 0.003 then has three steps and two marks.
INSTANTIATE_TEST_SUITE_P(
    SeparatedSlider, Separators,
    ::testing::Values(SeparatorCase{"fiveByOne", 5.0f, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
                      SeparatorCase{"fiveAndAHalf", 5.5f, 1.0f, {1 / 5.5f, 2 / 5.5f, 3 / 5.5f, 4 / 5.5f, 5 / 5.5f}},
                      SeparatorCase{"threeByOne", 3.0f, 1.0f, {1 / 3.0f, 2 / 3.0f}},
                      SeparatorCase{"threeByTwo", 3.0f, 2.0f, {2 / 3.0f}},
                      SeparatorCase{"roundingOfTheDivision", 0.6f, 0.2f, {1 / 3.0f, 2 / 3.0f}},
                      SeparatorCase{"belowOneThreshold", 0.5f, 1.0f, {}},
                      SeparatorCase{"zeroThresholdCountsAsTheSmallest", 0.003f, 0.0f, {1 / 3.0f, 2 / 3.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Going from 5 to 3 switches two of the four marks off but keeps them in the list, and going back
// to 5 switches the same number on again without making more.
TEST(SeparatedSlider, MarksAreMadeOnceAndReused) {
    SeparatedBar s;
    s.slider->SetMaxValue(5.0f);
    s.slider->SetMaxValue(3.0f);
    EXPECT_EQ(s.slider->Separators().size(), 4u);
    EXPECT_EQ(s.ActiveMarks().size(), 2u);
    s.slider->SetMaxValue(5.0f);
    EXPECT_EQ(s.slider->Separators().size(), 4u);
    EXPECT_EQ(s.ActiveMarks().size(), 4u);
}

// The end cap's centre runs from -400, which is 80 to the right of the start cap, to 480, where
// its edge meets the end of the bar. Half the maximum is therefore -400 + 880 * 0.5 = 40. At zero
// the caps are hidden, but the end cap is still moved to its lowest place.
TEST(ThreePieceSlider, TheEndCapRidesWithTheValueAndBothCapsHideAtZero) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* bar = ui.AddRect("bar", canvas->transform(), {0, 0}, {1000, 40});
    auto* slider = bar->AddComponent<ThreePieceSliderUIView>();
    Image* start = ui.AddImage("start", bar->transform(), {-480, 0}, {40, 40});
    Image* end = ui.AddImage("end", bar->transform(), {0, 0}, {40, 40});
    slider->_startImage = start;
    slider->_endImage = end;
    slider->_startTransform = start->rectTransform();
    slider->_endTransform = end->rectTransform();
    slider->SetMaxValue(4.0f);
    slider->SetValue(0.0f);
    EXPECT_FALSE(start->Enabled());
    EXPECT_FALSE(end->Enabled());
    EXPECT_FLOAT_EQ(end->transform().LocalPosition().x, -480.0f + 80.0f);
    slider->SetValue(4.0f);
    EXPECT_TRUE(start->Enabled() && end->Enabled());
    EXPECT_FLOAT_EQ(end->transform().LocalPosition().x, 480.0f);
    slider->SetValue(2.0f);
    EXPECT_FLOAT_EQ(end->transform().LocalPosition().x, -400.0f + (480.0f + 400.0f) * 0.5f);
}

TEST(InteractableSlider, DraggingTheHandleSetsTheValueAndSettingItMovesTheHandle) {
    UITestScene ui;
    Canvas* canvas = ui.AddCanvas("canvas", 0);
    GameObject* bar = ui.AddRect("bar", canvas->transform(), {0, 0}, {1000, 40});
    auto* slider = bar->AddComponent<InteractableSliderUIView>();
    Image* knob = ui.AddImage("knob", bar->transform(), {0, 0}, {60, 60});
    Canvas::ForceUpdateCanvases();
    auto* handle = knob->gameObject().AddComponent<SliderHandleUIView>();
    // Slider and handle point at each other: a drag has to reach the slider, and a new value has
    // to move the knob. Both links are set before the first value.
    handle->_interactableSliderUIView = slider;
    slider->_handle = handle;
    slider->SetMaxValue(10.0f);
    std::vector<float> values;
    slider->OnValueChanged() += [&](float v) { values.push_back(v); };

    // The bar is 500 pixels wide on screen; the knob travels its middle 450.
    slider->SetValue(10.0f);
    EXPECT_FLOAT_EQ(knob->transform().Position().x, 270.0f + 225.0f);
    slider->SetValue(0.0f);
    EXPECT_FLOAT_EQ(knob->transform().Position().x, 270.0f - 225.0f);

    // The press lands on the knob, which the value 0 has just put at the left end of its travel.
    ui.Press({270.0f - 225.0f, 480.0f});
    Input::Move({270.0f + 112.5f, 480.0f});
    ui.Frame();
    // The pointer is 112.5 right of the middle, so (112.5 + 225) / 450 = 0.75 of the travel, or
    // 7.5 out of 10.
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
    // Far beyond the bar's right end, the value must stop at the maximum.
    Input::Move({900.0f, 480.0f});
    ui.Frame();
    EXPECT_NEAR(slider->Value(), 10.0f, 1e-4f);
    ui.Release({900.0f, 480.0f});
    // After the release the pointer goes back to the middle, which would mean 5 if the drag were
    // still on.
    Input::Move({270.0f, 480.0f});
    ui.Frame();
    EXPECT_NEAR(slider->Value(), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(knob->transform().Position().y, 480.0f);
}
