/*
 * Checks with a table of screens how the largest area of the game's aspect is fitted and centred
 * within what the insets leave free.
 */
#include <gtest/gtest.h>

#include "gl/GameArea.h"

namespace {
using Vosk::Engine::Gl::GameArea;
using Vosk::Engine::Gl::Insets;

constexpr float PORTRAIT = 540.0f / 960.0f;

// For the tall phone, 1170 / 0.5625 = 2080 high, and (2532 - 2080) / 2 = 226 below. With insets of
// 141 and 102 the spare height is 2532 - 243 - 2080 = 209; half of it, rounded down, plus the 102
// gives y = 206.
struct FitCase {
    const char* screen;
    int width;
    int height;
    Insets keepClear;
    GameArea expected;
};

TEST(GameArea, KeepsTheGamesAspectInsideTheFreePartOfTheScreenAndCentresIt) {
    const FitCase cases[] = {
        {"the window's own size", 540, 960, {}, {0, 0, 540, 960}},
        {"a phone taller than the game: bars above and below", 1170, 2532, {}, {0, 226, 1170, 2080}},
        {"a landscape screen: bars at the sides", 2532, 1170, {}, {937, 0, 658, 1170}},
        {"a notch and a home bar on a tall phone", 1170, 2532, {0, 0, 141, 102}, {0, 206, 1170, 2080}},
        {"notches at the sides of a landscape phone", 2532, 1170, {141, 141, 0, 63}, {954, 63, 623, 1107}},
        {"insets that leave no room are ignored", 540, 960, {300, 300, 0, 0}, {0, 0, 540, 960}},
        {"negative insets count as none", 540, 960, {-20, 0, -5, 0}, {0, 0, 540, 960}},
        {"a collapsed screen still gets a pixel", 0, 0, {}, {0, 0, 1, 1}},
    };
    for (const FitCase& c : cases) {
        const GameArea area = GameArea::Fit(c.width, c.height, PORTRAIT, c.keepClear);
        EXPECT_EQ(area.x, c.expected.x) << c.screen;
        EXPECT_EQ(area.y, c.expected.y) << c.screen;
        EXPECT_EQ(area.width, c.expected.width) << c.screen;
        EXPECT_EQ(area.height, c.expected.height) << c.screen;
    }
}

}  // namespace
