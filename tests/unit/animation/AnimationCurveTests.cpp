/*
 * Checks how an animation curve is evaluated, edited and converted to and from JSON. A table of
 * curves with sampled times covers the shapes and the edge cases, while separate tests cover
 * inserting keys and the record form. Keys are written as time, value, in tangent and out tangent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "vosk/engine/AnimationCurve.h"

using namespace Vosk::Engine;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    std::vector<std::pair<float, float>> samples;  // time, expected value
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, MatchesTheShapeAndHoldsOutsideTheKeys) {
    for (const auto& [time, expected] : GetParam().samples) {
        EXPECT_NEAR(GetParam().curve.Evaluate(time), expected, 1e-5f) << "at " << time;
    }
}

const float INF = std::numeric_limits<float>::infinity();

// The expected values follow cubic Hermite interpolation. EaseInOut from (0, 0) to (2, 1) at time
// 0.5 is a quarter of the way: 3 * 0.0625 - 2 * 0.015625 = 0.15625. Before the first key and after
// the last the curve holds the end value, and two keys at one time read as the first one's value,
// 4. The last case matters because NaN compares false with every key time.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveEvaluation,
    ::testing::Values(
        CurveCase{"Linear", AnimationCurve::Linear(0, 0, 1, 10), {{-1, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10}, {2, 10}}},
        CurveCase{"EaseInOut", AnimationCurve::EaseInOut(0, 0, 2, 1), {{0.5f, 0.15625f}, {1, 0.5f}, {1.5f, 0.84375f}}},
        CurveCase{"Constant", AnimationCurve::Constant(0, 1, 3), {{-5, 3}, {0.5f, 3}, {5, 3}}},
        CurveCase{"LinearOverNoTime", AnimationCurve::Linear(1, 4, 1, 9), {{0, 4}, {1, 4}, {2, 4}}},
        CurveCase{"Empty", AnimationCurve(), {{0, 0}, {1, 0}}},
        // A pulse: up from 1 and back, reaching 1.5 at the middle.
        CurveCase{"TangentsShapeTheSegment", AnimationCurve({{0, 1, 0, 2}, {1, 1, -2, 0}}), {{0.5f, 1.5f}, {1, 1}}},
        CurveCase{"InfiniteTangentHoldsUntilTheNextKey", AnimationCurve({{0, 1, 0, INF}, {1, 5, 0, 0}}),
                  {{0.5f, 1}, {0.99f, 1}, {1, 5}}},
        CurveCase{"KeysAreSortedByTime", AnimationCurve({{2, 20, 10, 10}, {0, 0, 10, 10}, {1, 10, 10, 10}}),
                  {{0.5f, 5}, {1.5f, 15}}},
        CurveCase{"NotANumberReadsTheFirstKey", AnimationCurve::Linear(0, 2, 1, 3),
                  {{std::numeric_limits<float>::quiet_NaN(), 2}}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    // The return value is the new key's index in time order, here between the keys at 0 and 2; a
    // taken time gives -1. Reading 5 at the end shows that the refused key did not overwrite the
    // first.
    EXPECT_EQ(curve.AddKey({1, 5, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({1, 7, 0, 0}), -1);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
}

TEST(AnimationCurve, ReadsAndWritesTheRecordForm) {
    // The keys are given out of order, so index 0 below is the second one listed. Tangents left
    // out read as 0.
    const auto json = nlohmann::json::parse(R"([{"time": 1, "value": 2}, {"time": 0, "value": 0, "outTangent": 3}])");
    const AnimationCurve curve = json.get<AnimationCurve>();
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 3);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 0);
    const AnimationCurve again = nlohmann::json(curve).get<AnimationCurve>();
    EXPECT_FLOAT_EQ(again.Evaluate(0.5f), curve.Evaluate(0.5f));

    // A key must have a time, and a curve must be an array, even for a single key.
    EXPECT_THROW(nlohmann::json::parse(R"([{"value": 2}])").get<AnimationCurve>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"time": 1})").get<AnimationCurve>(), nlohmann::json::exception);
}

}  // namespace
