#include <gtest/gtest.h>

#include "features/Gates/GateView.h"

using Vosk::Gates::Runtime::GateType;
using Vosk::Gates::Runtime::GateView;

namespace {
struct LabelCase {
    GateType type;
    float value;
    const char* label;
};
class GateLabel : public testing::TestWithParam<LabelCase> {};
}  // namespace

TEST_P(GateLabel, ShowsWhatTheGateGivesInTheInvariantCulture) {
    EXPECT_EQ(GateView::Label(GetParam().type, GetParam().value), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(GateView, GateLabel,
                         testing::Values(LabelCase{GateType::MULTIPLY, 1.0f, "x2"},
                                         LabelCase{GateType::MULTIPLY, 2.0f, "x3"},
                                         LabelCase{GateType::EVOLVE, 0.1f, "+1"},
                                         LabelCase{GateType::EVOLVE, 0.25f, "+2.5"},
                                         LabelCase{GateType::SPEED, 0.5f, "+0.5"},
                                         LabelCase{GateType::HEALTH, 5.0f, "+5"},
                                         LabelCase{GateType::FLOW, 1.5f, "+1.5"}));
