/*
 * Drives the input service with simulated presses and releases and checks which callbacks it
 * raises, in what order, and when a press counts as a click. The fixture wires in the settings,
 * starts the service and turns each callback into a line of text. A test changes the pointer first
 * and then runs a frame, which is when the service gets its tick. Clock, pointer and ticks are
 * reached through static calls, not through objects the fixture holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DependencyInjection/TickService.h"
#include "services/Input/InputService.h"
#include "support/RecordFromJson.h"
#include "unit/ui/UITestScene.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

using namespace Vosk::Services::Runtime;
using Vosk::Engine::Input;
using Vosk::Engine::Time;

namespace {

// An input service on a 0.3 s / 20 px click limit whose callbacks are written down in order.
struct InputFixture {
    InputFixture() {
        Vosk::Tests::ReadRecord(settings, R"({"_maxClickDuration": 0.3, "_maxClickSqrMagnitude": 400})");
        Vosk::Core::Runtime::InjectedFields fields;
        input.DeclareInjectedFields(fields);
        // Index 0 relies on the order in which the service declares its fields. The record is
        // filled before it is handed over, and it is declared ahead of the service so that it is
        // destroyed after it.
        fields.Fields()[0].setRaw(&settings);
        input.Run();
        input.OnClickDown() += [this](glm::vec2 p) { Write("down", p); };
        input.OnClickHold() += [this](glm::vec2 p) { Write("hold", p); };
        input.OnClickUp() += [this](glm::vec2 p) { Write("up", p); };
        input.OnClick() += [this](glm::vec2 p) { Write("click", p); };
    }

    // One frame of `dt` seconds with whatever the pointer did before it.
    void Frame(float dt) {
        // The service ticks before the input moves on to its next frame, so a press or release
        // made just before this call is still seen by that tick.
        Time::Advance(dt);
        Vosk::Core::Runtime::TickService::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
        Input::BeginFrame();
    }

    void Write(const char* what, glm::vec2 p) {
        // The casts cut off the fraction, so 15.9 is written as 15 and the lines compare exactly.
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)));
    }

    InputServiceSettings settings;
    InputService input;
    std::vector<std::string> events;
};

}  // namespace

TEST(InputService, QuickPressAndReleaseInPlaceIsAClickAfterDownHoldAndUp) {
    InputFixture f;
    Input::Press({100, 200});
    f.Frame(0.05f);
    f.Frame(0.05f);
    Input::Release({100, 200});
    f.Frame(0.05f);

    // The press frame gives both down and hold, the second frame one more hold, and the release
    // frame gives up and then click with no further hold.
    const std::vector<std::string> expected = {"down 100,200", "hold 100,200", "hold 100,200", "up 100,200",
                                               "click 100,200"};
    EXPECT_EQ(f.events, expected);
}

struct ReleaseCase {
    const char* name;
    float heldSeconds;
    glm::vec2 releasePosition;
    bool isClick;
};

class ClickLimits : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ClickLimits, AClickNeedsAShortPressThatStaysNearWhereItBegan) {
    const ReleaseCase& c = GetParam();
    InputFixture f;
    Input::Press({0, 0});
    f.Frame(0.0f);
    // Only the clock moves here, with no tick, so the service first meets the whole held time in
    // the release frame.
    Time::Advance(c.heldSeconds);
    Input::Release(c.releasePosition);
    f.Frame(0.0f);

    // A click is written last, after up, so the last line decides; rfind from position 0 tests for
    // a prefix.
    const bool clicked = !f.events.empty() && f.events.back().rfind("click", 0) == 0;
    EXPECT_EQ(clicked, c.isClick);
}

// The distance limit is exclusive: 12 and 15.9 give 144 + 252.81 = 396.81, under 400, while 12 and
// 16 give exactly 400 and are refused.
INSTANTIATE_TEST_SUITE_P(InputService, ClickLimits,
                         testing::Values(ReleaseCase{"Quick", 0.1f, {0, 0}, true},
                                         ReleaseCase{"DragOf40Pixels", 0.1f, {40, 0}, false},
                                         ReleaseCase{"JustUnderTwentyPixels", 0.1f, {12, 15.9f}, true},
                                         ReleaseCase{"ExactlyTwentyPixels", 0.1f, {12, 16}, false},
                                         ReleaseCase{"HeldTooLong", 0.5f, {0, 0}, false}),
                         [](const testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

TEST(InputService, ThePointerIsOverTheInterfaceOnlyWhereAnInterfaceObjectIsHit) {
    Vosk::Tests::UITestScene ui;
    Vosk::Engine::UI::Canvas* canvas = ui.AddCanvas("HUD", 0);
    // A card area along the bottom of the screen.
    ui.AddImage("Cards", canvas->transform(), {0.0f, -800.0f}, {1080.0f, 320.0f});
    ui.Frame();
    // The interface check needs neither settings nor a running service, so none of the fixture's
    // wiring is used.
    InputService input;
    EXPECT_TRUE(input.IsPointerOverUIObject({270, 40}));
    EXPECT_FALSE(input.IsPointerOverUIObject({270, 600}));
}

TEST(InputService, WithoutAnEventSystemNothingIsInterface) {
    InputService input;
    EXPECT_FALSE(input.IsPointerOverUIObject({10, 10}));
}
