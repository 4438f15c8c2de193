#include "core/Helpers/KMBHelper.h"

#include <charconv>
#include <cmath>

namespace Vosk::Core::Runtime {
namespace {
struct Scale {
    std::string suffix;
    double divisor;
};

// Past "AA" every three decimal orders take the next two-letter suffix. The
// loop only advances while the value is strictly above the next order, so an
// exact power stays with the lower suffix (10^18 shows as 1000AA).
Scale LetterScale(double a) {
    int exponent = 15;
    while (a > std::pow(10.0, exponent + 3)) exponent += 3;
    const int step = exponent - 15;
    std::string suffix{static_cast<char>('A' + step / 78), static_cast<char>('A' + (step / 3) % 26)};
    return {suffix, std::pow(10.0, exponent)};
}

Scale ScaleOf(double a) {
    if (a < 1e6) return {"K", 1e3};
    if (a < 1e9) return {"M", 1e6};
    if (a < 1e12) return {"B", 1e9};
    if (a < 1e15) return {"T", 1e12};
    if (a < 1e18) return {"AA", 1e15};
    return LetterScale(a);
}

// Single precision on purpose: the shown digits follow the float arithmetic
// the designers tuned the form on.
float Round(float value, bool floor) { return floor ? std::floor(value) : std::ceil(value); }

std::string WholeNumber(long long value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The "0.##" pattern: at most two decimals, no trailing zeros, a dot as the
// decimal mark whatever the player's language.
std::string TwoDecimals(float value) {
    const long long hundredths = std::llround(static_cast<double>(value) * 100.0);
    std::string text = WholeNumber(hundredths / 100);
    const long long fraction = hundredths % 100;
    if (fraction == 0) return text;
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    return text;
}
}  // namespace

std::string KMBHelper::Create(double num, bool floor) {
    if (std::isnan(num)) return "NaN";
    const std::string sign = num < 0 ? "-" : "";
    const double a = std::fabs(num);
    if (std::isinf(a)) return sign + "Infinity";

    if (a < 1000) return sign + WholeNumber(static_cast<long long>(Round(static_cast<float>(a), floor)));

    const Scale scale = ScaleOf(a);
    const float v = Round(static_cast<float>(a / scale.divisor) * 100.0f, floor) / 100.0f;
    return sign + TwoDecimals(v) + scale.suffix;
}

}  // namespace Vosk::Core::Runtime
