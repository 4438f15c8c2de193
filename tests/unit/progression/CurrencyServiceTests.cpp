/*
 * Pins down what the balance operations of the currency service do to gold and diamonds, to its
 * events and to the save file. A table gives the starting balances, one operation and the expected
 * results; each row gets its own harness, with the balances written to the save file before
 * Start() loads them. Events are noted as text in one list, so their order is checked as well as
 * their values. The second test covers the announcement made by Run().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "unit/progression/ProgressionHarness.h"

using Vosk::Services::Runtime::CurrencyService;
using Vosk::Tests::ProgressionHarness;

namespace {
struct Raised {
    std::vector<std::string> events;
};

// The handlers keep a reference to `raised`, so it has to outlive every call that can raise an
// event.
void Listen(CurrencyService& currencies, Raised& raised) {
    currencies.OnGoldChanged() += [&](int v) { raised.events.push_back("goldChanged " + std::to_string(v)); };
    currencies.OnGoldEarned() += [&](int v) { raised.events.push_back("goldEarned " + std::to_string(v)); };
    currencies.OnDiamondsChanged() += [&](int v) { raised.events.push_back("diamondsChanged " + std::to_string(v)); };
    currencies.OnDiamondsEarned() += [&](int v) { raised.events.push_back("diamondsEarned " + std::to_string(v)); };
}
}  // namespace

TEST(CurrencyService, EachOperationRaisesChangedAndOnlyGainsRaiseEarned) {
    struct Case {
        const char* name;
        int gold, diamonds;
        std::function<void(CurrencyService&)> operation;
        int expectedGold, expectedDiamonds;
        std::vector<std::string> events;
    };
    // The earned amount is the real gain, not the one asked for: setting 100 over 40 earns 60, and
    // adding 100 to 2147483600 stops at 2147483647 and earns 47. A gain of zero or less reports
    // the change alone, and DeleteGoldProgress reports nothing though it clears the gold. The
    // lowest int is written as -2147483647 - 1 because 2147483648 itself is too large for an int.
    const Case cases[] = {
        {"AddDiamonds", 0, 10, [](CurrencyService& c) { c.AddDiamonds(5); }, 0, 15, {"diamondsChanged 15", "diamondsEarned 5"}},
        {"AddDiamondsSubtly", 0, 10, [](CurrencyService& c) { c.AddDiamondsSubtly(5); }, 0, 15, {"diamondsChanged 15"}},
        {"SpendGold", 20, 0, [](CurrencyService& c) { c.SpendGold(50); }, -30, 0, {"goldChanged -30"}},
        {"SetGoldCheat", 40, 0, [](CurrencyService& c) { c.SetGoldCheat(100); }, 100, 0, {"goldChanged 100", "goldEarned 60"}},
        {"SetGoldCheat lower", 40, 0, [](CurrencyService& c) { c.SetGoldCheat(10); }, 10, 0, {"goldChanged 10"}},
        {"AddGold 0", 40, 0, [](CurrencyService& c) { c.AddGold(0); }, 40, 0, {"goldChanged 40"}},
        {"AddGoldCheat negative", 40, 0, [](CurrencyService& c) { c.AddGoldCheat(-5); }, 35, 0, {"goldChanged 35"}},
        {"AddDiamondsCheat", 0, 1, [](CurrencyService& c) { c.AddDiamondsCheat(2); }, 0, 3, {"diamondsChanged 3", "diamondsEarned 2"}},
        {"SetDiamondsCheat", 0, 9, [](CurrencyService& c) { c.SetDiamondsCheat(4); }, 0, 4, {"diamondsChanged 4"}},
        {"SpendDiamonds", 0, 9, [](CurrencyService& c) { c.SpendDiamonds(4); }, 0, 5, {"diamondsChanged 5"}},
        {"DeleteGoldProgress", 70, 3, [](CurrencyService& c) { c.DeleteGoldProgress(); }, 0, 3, {}},
        // A balance stops at the int limit instead of wrapping round to the other sign.
        {"AddGoldCheat past the limit", 2147483600, 0, [](CurrencyService& c) { c.AddGoldCheat(100); }, 2147483647, 0,
         {"goldChanged 2147483647", "goldEarned 47"}},
        {"SpendGold past the limit", -2147483600, 0, [](CurrencyService& c) { c.SpendGold(2147483647); }, -2147483647 - 1,
         0, {"goldChanged -2147483648"}},
    };
    for (const Case& test : cases) {
        ProgressionHarness harness;
        harness.WriteDefaultRecords();
        Vosk::Tests::WriteFile(harness.dataFolder.File("saveData/currencyService.txt"),
                               "{\"_gold\": " + std::to_string(test.gold) +
                                   ", \"_diamonds\": " + std::to_string(test.diamonds) + "}");
        harness.Start();
        Raised raised;
        // Attached after Start(), because Start() already calls Run(), whose announcements would
        // otherwise head the list.
        Listen(*harness.currencyService, raised);
        test.operation(*harness.currencyService);
        EXPECT_EQ(harness.currencyService->Gold(), test.expectedGold) << test.name;
        EXPECT_EQ(harness.currencyService->Diamonds(), test.expectedDiamonds) << test.name;
        EXPECT_EQ(raised.events, test.events) << test.name;
        // The whole text is compared, so indentation and key order count too.
        EXPECT_EQ(harness.SaveFile("currencyService"), "{\n    \"_gold\": " + std::to_string(test.expectedGold) +
                                                           ",\n    \"_diamonds\": " +
                                                           std::to_string(test.expectedDiamonds) + "\n}")
            << test.name;
    }
}

TEST(CurrencyService, RunAnnouncesTheStoredBalancesAndWritesNothing) {
    ProgressionHarness harness;
    harness.WriteDefaultRecords();
    harness.Start();
    Raised raised;
    Listen(*harness.currencyService, raised);
    harness.currencyService->Run();
    EXPECT_EQ(raised.events, (std::vector<std::string>{"goldChanged 0", "diamondsChanged 0"}));
    // Run() has been called twice by now, once inside Start(), and still no file exists; missing
    // balances read as 0.
    EXPECT_FALSE(harness.SaveFileExists("currencyService"));
    EXPECT_EQ(harness.currencyService->DiamondsPerVictory(), 7);
}
