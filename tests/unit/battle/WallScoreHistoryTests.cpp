#include <gtest/gtest.h>

#include <vector>

#include "services/Unit/WallScoreHistory.h"

using Vosk::Services::Runtime::WallScoreHistory;

namespace {
struct Step {
    float fightTime;
    float score;
};
}  // namespace

// One sample per second of fight, whatever the frames: several short frames give one, a
// long frame fills every second it passes with the score it ends on.
TEST(WallScoreHistory, SamplesEverySecondOfFightTimeWhateverTheFrames) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<float> scores;
    } cases[] = {
        {"frames within the first second", {{0.0f, 0.5f}, {0.4f, 0.6f}, {0.9f, 0.7f}}, {0.5f}},
        {"a frame on each second", {{0.0f, 0.5f}, {1.0f, 0.6f}, {2.0f, 0.4f}}, {0.5f, 0.6f, 0.4f}},
        {"a first frame after the start", {{0.02f, 0.5f}, {1.01f, 0.55f}}, {0.5f, 0.55f}},
        {"a long frame", {{0.0f, 0.5f}, {3.5f, 0.8f}}, {0.5f, 0.8f, 0.8f, 0.8f}},
    };
    for (const auto& c : cases) {
        WallScoreHistory history;
        history.Start();
        for (const Step& step : c.steps) history.Sample(step.fightTime, step.score);
        EXPECT_EQ(history.Scores(), c.scores) << c.name;
    }
}

// The wall slides off once the fight is decided; that slide is not a score. A new fight
// starts its own series.
TEST(WallScoreHistory, StopsAtTheDecisionAndStartsAfreshForTheNextFight) {
    WallScoreHistory history;
    history.Sample(0.0f, 0.5f);
    EXPECT_TRUE(history.Scores().empty()) << "no fight started";
    history.Start();
    history.Sample(0.0f, 0.5f);
    history.Sample(1.0f, 0.9f);
    history.Stop();
    history.Sample(2.0f, 1.3f);
    EXPECT_EQ(history.Scores(), (std::vector<float>{0.5f, 0.9f}));
    history.Start();
    history.Sample(0.0f, 0.5f);
    EXPECT_EQ(history.Scores(), (std::vector<float>{0.5f}));
}
