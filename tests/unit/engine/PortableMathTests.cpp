/*
 * Holds the portable sine, cosine and pseudo-angle to the standard library's results and to fixed
 * bit patterns. Accuracy is measured in float steps against double results, while a running digest
 * over many inputs catches a change of a single bit. The pseudo-angle need not equal atan2; it
 * only has to sort directions the same way, so the last test compares sorted indices rather than
 * values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "vosk/engine/PortableMath.h"

using namespace Vosk::Engine;

namespace {

constexpr float PI = 3.14159265358979f;

// The gap between `value` and the next float away from zero.
float Ulp(float value) {
    const float magnitude = std::abs(value);
    // At zero the gap is the smallest subnormal, so a true result of zero leaves almost no room
    // for error.
    return std::nextafter(magnitude, INFINITY) - magnitude;
}

void ExpectWithinUlp(float actual, double exact, float radians) {
    // The reference is worked out in double and rounded once, so the allowance is a single step of
    // the float nearest to the truth.
    const float rounded = static_cast<float>(exact);
    EXPECT_LE(std::abs(actual - rounded), Ulp(rounded)) << "at " << radians;
}

std::uint64_t Digest(std::uint64_t digest, float value) {
    std::uint32_t bits;
    // Copying the bits keeps differences that a float comparison hides, such as 0 and -0. The
    // multiplication wraps, and it makes the order of the values count.
    std::memcpy(&bits, &value, sizeof bits);
    return (digest ^ bits) * 1099511628211ull;
}

// Indices of `keys` in ascending order, equal keys by index, as the spreader sorts.
std::vector<std::size_t> Order(const std::vector<float>& keys) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

}  // namespace

TEST(PortableMath, SinAndCosStayWithinAFloatRoundingOfTheTrueValue) {
    std::vector<float> angles = {0.0f, -0.0f, PI / 4.0f, -PI / 4.0f, PI / 2.0f, -PI / 2.0f, PI, -PI,
                                 3.0f * PI / 4.0f, 1e-30f, 2.0f * PI, 100.0f, -12345.6f, 98765.4f};
    // Sweeps about one full turn, from -PI to PI; the small shift moves the samples off the round
    // angles, which the list above holds.
    for (int i = -20000; i <= 20000; ++i) angles.push_back(static_cast<float>(i) * (PI / 20000.0f) + 1e-5f);
    for (float radians : angles) {
        ExpectWithinUlp(PortableMath::Sin(radians), std::sin(static_cast<double>(radians)), radians);
        ExpectWithinUlp(PortableMath::Cos(radians), std::cos(static_cast<double>(radians)), radians);
        EXPECT_NEAR(PortableMath::Sin(radians), std::sin(radians), 2.5e-7f) << "at " << radians;
        EXPECT_NEAR(PortableMath::Cos(radians), std::cos(radians), 2.5e-7f) << "at " << radians;
    }
}

TEST(PortableMath, SinAndCosOfNoNumberAreNoNumber) {
    for (float radians : {INFINITY, -INFINITY, NAN}) {
        EXPECT_TRUE(std::isnan(PortableMath::Sin(radians)));
        EXPECT_TRUE(std::isnan(PortableMath::Cos(radians)));
    }
}

// The bits the desktop and the browser builds were both seen to give: a change
// that would tell them apart, or change seeded fights, shows here first.
TEST(PortableMath, GivesTheRecordedBits) {
    std::uint64_t sin = 1469598103934665603ull, cos = sin, pseudo = sin;
    for (int i = -100000; i <= 100000; ++i) {
        const float radians = static_cast<float>(i) * 3.3e-5f;
        sin = Digest(sin, PortableMath::Sin(radians));
        cos = Digest(cos, PortableMath::Cos(radians));
    }
    for (int x = -40; x <= 40; ++x) {
        for (int z = -40; z <= 40; ++z) {
            // The origin has no direction, so it is left out.
            if (x != 0 || z != 0) pseudo = Digest(pseudo, PortableMath::PseudoAngle(x * 0.137f, z * 0.291f));
        }
    }
    EXPECT_EQ(sin, 12912887918639419377ull);
    EXPECT_EQ(cos, 16931062902109762409ull);
    EXPECT_EQ(pseudo, 9379457332570230331ull);
}

TEST(PortableMath, PseudoAngleOrdersDirectionsAsAtan2Does) {
    struct Point {
        float x, z;
    };
    std::vector<Point> points = {
        {1.0f, 0.0f},   {0.0f, 1.0f},     {-1.0f, 0.0f},     {0.0f, -1.0f},  {2.0f, 2.0f},     {-3.0f, 3.0f},
        {-0.5f, -0.5f}, {4.0f, -4.0f},    {-1.0f, 1e-6f},    {-1.0f, -1e-6f}, {1.0f, 1e-6f},   {1.0f, -1e-6f},
        {1e-3f, 5e3f},  {-7e4f, 2e-2f},   {3e-4f, -2e-4f},   {1.0f, 1.0f},   {0.25f, 0.25f},   {5.0f, 0.0f},
    };
    for (int degree = -179; degree <= 180; degree += 7) {
        const double radians = degree * 3.14159265358979 / 180.0;
        // The length changes from point to point, between 0.1 and 12.1, so an order that leaned on
        // distance would show.
        const float reach = 0.1f + static_cast<float>((degree + 180) % 13);
        points.push_back({reach * static_cast<float>(std::cos(radians)), reach * static_cast<float>(std::sin(radians))});
    }
    std::vector<float> angles, pseudo;
    for (const Point& p : points) {
        angles.push_back(std::atan2(p.z, p.x));
        pseudo.push_back(PortableMath::PseudoAngle(p.x, p.z));
        // The range is open below and closed above, like atan2's from -PI to PI: straight left
        // belongs to the upper end.
        EXPECT_GT(pseudo.back(), -2.0f);
        EXPECT_LE(pseudo.back(), 2.0f);
    }
    // Points on one ray, such as (2, 2), (1, 1) and (0.25, 0.25), must get equal keys in both
    // lists, or the tie by index would break differently.
    EXPECT_EQ(Order(pseudo), Order(angles));
}
