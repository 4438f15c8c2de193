#include "vosk/engine/PortableMath.h"

#include <cmath>
#include <limits>

namespace Vosk::Engine {
namespace {

constexpr double TWO_OVER_PI = 0.63661977236758134308;
// pi/2 in two parts: the first has 33 significant bits, so its product with
// any quadrant count below 2^20 is exact and the reduction loses nothing.
constexpr double HALF_PI_HIGH = 1.57079632673412561417;
constexpr double HALF_PI_LOW = 6.07710050650619224932e-11;

// Taylor series on [-pi/4, pi/4] in double: the terms left out are below
// 1e-14, far under a float's rounding.
double SinNearZero(double r) {
    const double r2 = r * r;
    double p = -1.0 / 6227020800.0;
    p = p * r2 + 1.0 / 39916800.0;
    p = p * r2 - 1.0 / 362880.0;
    p = p * r2 + 1.0 / 5040.0;
    p = p * r2 - 1.0 / 120.0;
    p = p * r2 + 1.0 / 6.0;
    return r - r * r2 * p;
}

double CosNearZero(double r) {
    const double r2 = r * r;
    double p = 1.0 / 87178291200.0;
    p = p * r2 - 1.0 / 479001600.0;
    p = p * r2 + 1.0 / 3628800.0;
    p = p * r2 - 1.0 / 40320.0;
    p = p * r2 + 1.0 / 720.0;
    p = p * r2 - 1.0 / 24.0;
    p = p * r2 + 1.0 / 2.0;
    return 1.0 - r2 * p;
}

// sin(radians + quarterTurns * pi/2), reduced to the series' range.
float SinOfTurned(float radians, int quarterTurns) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    const double x = radians;
    const double k = std::floor(x * TWO_OVER_PI + 0.5);
    const double r = (x - k * HALF_PI_HIGH) - k * HALF_PI_LOW;
    const double turns = k + quarterTurns;
    switch (static_cast<int>(turns - 4.0 * std::floor(turns * 0.25))) {
        case 0: return static_cast<float>(SinNearZero(r));
        case 1: return static_cast<float>(CosNearZero(r));
        case 2: return static_cast<float>(-SinNearZero(r));
        default: return static_cast<float>(-CosNearZero(r));
    }
}

}  // namespace

float PortableMath::Sin(float radians) { return SinOfTurned(radians, 0); }

float PortableMath::Cos(float radians) { return SinOfTurned(radians, 1); }

float PortableMath::PseudoAngle(float x, float z) {
    const float along = x / (std::abs(x) + std::abs(z));
    return z < 0.0f ? along - 1.0f : 1.0f - along;
}

}  // namespace Vosk::Engine
