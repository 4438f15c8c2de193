/*
 * Checks the text a gate shows for its type and value, and the size at which that text is drawn.
 * The text cases run as a table through one parameterised test, while the size cases compare the
 * fitted size with the measured line width.
 */
#include <gtest/gtest.h>

#include "features/Gates/GateView.h"
#include "vosk/engine/ui/FontMetrics.h"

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

// A multiplier is stored as what it adds, so 1 reads x2. EVOLVE is shown times ten, so 0.25 reads
// +2.5, and the others show the value itself. Whole numbers lose their decimals, and the separator
// is a point.
INSTANTIATE_TEST_SUITE_P(GateView, GateLabel,
                         testing::Values(LabelCase{GateType::MULTIPLY, 1.0f, "x2"},
                                         LabelCase{GateType::MULTIPLY, 2.0f, "x3"},
                                         LabelCase{GateType::EVOLVE, 0.1f, "+1"},
                                         LabelCase{GateType::EVOLVE, 0.25f, "+2.5"},
                                         LabelCase{GateType::SPEED, 0.5f, "+0.5"},
                                         LabelCase{GateType::HEALTH, 5.0f, "+5"},
                                         LabelCase{GateType::FLOW, 1.5f, "+1.5"}));

// A label keeps its size while it fits and is drawn just as wide as it may be once it would not.
TEST(GateLabelSize, ALabelWiderThanItMayRunIsDrawnSmallerToFit) {
    struct Case {
        const char* label;
        float width;
        bool fits;
    };
    using Vosk::Engine::UI::FontMetrics;
    // The same "+0.5" appears with a wide and a narrow limit, so the width alone decides. An empty
    // label has nothing to shrink and keeps its size.
    for (const Case& c : {Case{"x2", 2.75f, true}, Case{"+0.5", 4.0f, true}, Case{"+0.5", 1.25f, false},
                          Case{"+10", 1.25f, false}, Case{"", 1.25f, true}}) {
        const float size = GateView::FittedLabelSize(c.label, 1.05f, c.width);
        if (c.fits) {
            EXPECT_FLOAT_EQ(size, 1.05f) << c.label;
        } else {
            EXPECT_LT(size, 1.05f) << c.label;
            // Measuring again at the returned size must give the limit itself: the label fills the
            // width and is not made smaller than needed.
            EXPECT_NEAR(FontMetrics::LineWidth(c.label, size), c.width, 1e-4f) << c.label;
        }
    }
}
