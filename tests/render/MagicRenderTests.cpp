#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "RenderFixture.h"
#include "app/Game.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Magic/Views/DropMagicView.h"
#include "features/Magic/Views/TornadoView.h"
#include "support/GameWindow.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Scene.h"

using Vosk::Engine::Camera;
using Vosk::Tests::CountAround;
using Vosk::Tests::Frame;
using Vosk::Tests::PixelTest;

namespace {

// A fight driven by a scenario.
struct MagicWindow : Vosk::Tests::GameWindow<> {
    explicit MagicWindow(const std::string& script) : GameWindow({.seed = 3, .script = script}) {}
};

int Brightness(const Frame& frame, const glm::vec3& world) {
    const glm::vec3 seen = Camera::Main()->WorldToScreenPoint(world);
    const glm::ivec4 p = frame.At(static_cast<int>(seen.x), static_cast<int>(seen.y));
    return p.x + p.y + p.z;
}

// The shipped inside colour of the drop view's circle, and the two tornado looks as lit.
bool CircleGreen(const glm::ivec4& p) { return p.y > 180 && p.x < 120 && p.z < 140; }
bool Pale(const glm::ivec4& p) { return p.x > 150 && p.y > 170 && p.z > 200; }
bool DarkRed(const glm::ivec4& p) { return p.x > 70 && p.x > p.y + 40 && p.x > p.z + 20 && p.x < 190; }

}  // namespace

// Mid-drag: the circle rings the finger in the allowed colour and the ground shows the
// allowed rectangle. Kept as magic_drag.png for a person to look at.
TEST(MagicRender, MidDragTheRangeCircleFollowsTheFingerAndTheAllowedAreaIsHighlighted) {
    MagicWindow w("at 0.5 console setFlow 8\n"
                  "at 1 console dragMagic 11\n"
                  "at 1.1 press 300 420\n"
                  "at 1.3 move 300 430\n");
    ASSERT_TRUE(w.Ready());
    w.RunUntil(0.9);
    const glm::vec3 inArea(7.0f, 0.0f, -1.0f);  // inside the rectangle, where no unit walks
    const Frame before = w.Picture("magic_before_drag.png");
    w.RunUntil(2.0);
    const Frame frame = w.Picture("magic_drag.png");
    const auto views = Vosk::Engine::Scene::Current().FindObjectsOfType<Vosk::Magic::Runtime::DropMagicView>();
    ASSERT_EQ(views.size(), 1u);
    const glm::vec3 at = views[0]->transform().Position();
    // The circle's radius is 2: its right and left edges show the inside colour.
    EXPECT_GT(CountAround(frame, at + glm::vec3(2.0f, 0.0f, 0.0f), 5, CircleGreen), 10) << "right edge";
    EXPECT_GT(CountAround(frame, at - glm::vec3(2.0f, 0.0f, 0.0f), 5, CircleGreen), 10) << "left edge";
    EXPECT_EQ(CountAround(frame, at, 5, CircleGreen), 0) << "the middle stays clear";
    EXPECT_GT(Brightness(frame, inArea), Brightness(before, inArea) + 20) << "the highlighted rectangle";
    EXPECT_LE(std::abs(Brightness(frame, {7.0f, 0.0f, 6.0f}) - Brightness(before, {7.0f, 0.0f, 6.0f})), 6)
        << "beyond the rectangle the ground is as it was";
}

// Both looks on the lane: the player's tornado on the opponent's half, the opponent's on the
// player's half. Kept as magic_tornado.png.
TEST(MagicRender, ATornadoOnTheLaneWearsItsSidesLook) {
    MagicWindow w("at 0.5 console setFlow 8\n"
                  "at 1 console dragMagic 17\n"
                  "at 1.1 press 300 650\n"
                  "at 1.3 release 300 650\n"
                  "at 1.4 console castEnemyMagic 17 -2 -4\n");
    ASSERT_TRUE(w.Ready());
    w.RunUntil(2.0);
    const Frame frame = w.Picture("magic_tornado.png");
    const auto& views = Vosk::Magic::Runtime::TornadoMagicEffect::ActiveViews();
    ASSERT_EQ(views.size(), 2u);
    for (const auto& view : views) {
        ASSERT_TRUE(view);
        const glm::vec3 middle = view->transform().Position() + glm::vec3(0.0f, 1.6f, 0.0f);
        if (view->IsPlayerPerforming()) {
            EXPECT_GT(middle.z, 0.0f);
            EXPECT_GT(CountAround(frame, middle, 10, Pale), 60) << "the player's pale whirl";
        } else {
            EXPECT_LT(middle.z, 0.0f);
            EXPECT_GT(CountAround(frame, middle, 10, DarkRed), 60) << "the opponent's dark red whirl";
        }
    }
}
