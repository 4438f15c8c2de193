/*
 * Checks the short number texts that KMBHelper::Create makes, with suffixes K, M, B and T and then
 * letter pairs. A table gives the expected text for both rounding modes, and separate tests cover
 * the decimal mark under another locale and values that are not finite. By default digits are
 * rounded away from zero; passing true cuts them off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/Helpers/KMBHelper.h"

using Vosk::Core::Runtime::KMBHelper;

namespace {
struct KmbCase {
    double num;
    const char* roundedUp;
    const char* roundedDown;
};

// Lets GoogleTest print a case by its number instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const KmbCase& c) { return out << c.num; }

class KMBHelperTable : public testing::TestWithParam<KmbCase> {};
}  // namespace

TEST_P(KMBHelperTable, WritesTheShortForm) {
    const KmbCase& c = GetParam();
    EXPECT_EQ(KMBHelper::Create(c.num), c.roundedUp) << c.num;
    EXPECT_EQ(KMBHelper::Create(c.num, true), c.roundedDown) << c.num;
}

// The suffix is chosen before rounding: 999999 is 999.999K, which rounds up to 1000K and not to
// 1M. From K on two decimals are kept, so 1234 gives 1.24K or 1.23K, while below 1000 whole
// numbers are written. AA stands for 1e15 and each later pair for three orders more, which puts AZ
// at 1e90 and BA at 1e93. From AA on, a value exactly on the next step keeps the lower pair: 1e18
// is 1000AA, but 2e18 is 2AB.
INSTANTIATE_TEST_SUITE_P(KMBHelper, KMBHelperTable,
                         testing::Values(KmbCase{0, "0", "0"}, KmbCase{12.3, "13", "12"},
                                         KmbCase{999.2, "1000", "999"}, KmbCase{1000, "1K", "1K"},
                                         KmbCase{1234, "1.24K", "1.23K"}, KmbCase{1500, "1.5K", "1.5K"},
                                         KmbCase{9999, "10K", "9.99K"}, KmbCase{999999, "1000K", "999.99K"},
                                         KmbCase{1234567, "1.24M", "1.23M"}, KmbCase{2500000000, "2.5B", "2.5B"},
                                         // Each suffix starts exactly at its power of ten.
                                         KmbCase{1e6, "1M", "1M"}, KmbCase{1e9, "1B", "1B"},
                                         KmbCase{1e12, "1T", "1T"},
                                         KmbCase{1e15, "1AA", "1AA"}, KmbCase{1e18, "1000AA", "1000AA"},
                                         KmbCase{1e21, "1000AB", "1000AB"}, KmbCase{1e93, "1000AZ", "1000AZ"},
                                         KmbCase{2e18, "2AB", "2AB"}, KmbCase{-1500, "-1.5K", "-1.5K"},
                                         KmbCase{-0.5, "-1", "-0"},
                                         // The letter suffixes go on three orders per step.
                                         KmbCase{3e21, "3AC", "3AC"}, KmbCase{5e90, "5AZ", "5AZ"},
                                         KmbCase{5e93, "5BA", "5BA"}));

TEST(KMBHelper, DecimalMarkIsADotWhateverTheLanguage) {
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "nl_NL.UTF-8"};
    for (const char* name : commaLocales) {
        try {
            // Constructing the locale throws if the name is not installed, before the global
            // locale has been changed, so the loop can just try the next name.
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            continue;
        }
        EXPECT_EQ(KMBHelper::Create(1500), "1.5K");
        EXPECT_EQ(KMBHelper::Create(1234567), "1.24M");
        // The global locale is shared by the whole process, so it is put back before other tests
        // run. The EXPECT checks above do not return early and cannot skip this.
        std::locale::global(std::locale::classic());
        return;
    }
    GTEST_SKIP() << "no decimal-comma locale is installed";
}

TEST(KMBHelper, ValuesThatAreNotNumbersDoNotBreakTheText) {
    EXPECT_EQ(KMBHelper::Create(std::nan("")), "NaN");
    EXPECT_EQ(KMBHelper::Create(-INFINITY), "-Infinity");
}
