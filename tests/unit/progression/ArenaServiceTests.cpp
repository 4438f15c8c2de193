/*
 * Checks how arenas are won, passed, stored and resumed. The harness writes default records,
 * starts the services on them and can restart them on the stored progress, so a test can change
 * records between two runs. Fights are reported through the unit service's event, and larger jumps
 * go through the progress cheat. By default the first arena needs two wins and the second three.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "unit/progression/ProgressionHarness.h"
#include "vosk/engine/Log.h"

using Vosk::Arenas::Runtime::Arena;
using Vosk::Tests::ProgressionHarness;
using Vosk::Units::Runtime::FightEndedParams;

namespace {

class ArenaServiceTest : public ::testing::Test {
protected:
    // Only writes the records; each test calls Start itself and can change the records before
    // that.
    void SetUp() override { harness.WriteDefaultRecords(); }

    Vosk::Services::Runtime::ArenaService& Arenas() { return *harness.arenaService; }
    Arena* Current() { return Arenas().CurrentArena(); }
    // Raises the event the arena service reacts to instead of calling that service.
    void EndFight(bool won, bool surrendered) { harness.unitService.OnFightEnded()(FightEndedParams{won, surrendered}); }
    // Subscribes to the running service, so it is called after Start.
    void RecordUnlocks() {
        Arenas().OnArenaUnlocked() += [this](Arena* passed, Arena* next) { _unlocks.push_back({passed, next}); };
    }

    ProgressionHarness harness;
    std::vector<std::pair<Arena*, Arena*>> _unlocks;
};

}  // namespace

TEST_F(ArenaServiceTest, FirstStartGivesEveryArenaAnEntryAndPlaysTheFirst) {
    harness.Start();
    // Compares the whole text of the file, so key order and indentation count too.
    EXPECT_EQ(harness.SaveFile("arenaService"), R"({
    "_arenaSaveData": [
        {
            "Id": 0,
            "Wins": 0
        },
        {
            "Id": 1,
            "Wins": 0
        }
    ],
    "_predefinedCounter": 0
})");
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->Id(), 0);
    EXPECT_TRUE(Arenas().IsFirstFight());
}

TEST_F(ArenaServiceTest, EveryFightButASurrenderCountsAndIsStoredAtOnce) {
    harness.Start();
    EndFight(false, true);
    EXPECT_EQ(Current()->Wins(), 0);
    // A lost fight raises Wins as well; only the surrender before it left the count at 0.
    EndFight(false, false);
    EXPECT_EQ(Current()->Wins(), 1);
    EXPECT_FALSE(Arenas().IsFirstFight());
    // Read straight after the fight, without a restart. The pattern spans the line break and
    // indentation, which ties the count to arena 0.
    EXPECT_NE(harness.SaveFile("arenaService").find("\"Id\": 0,\n            \"Wins\": 1"), std::string::npos);
}

TEST_F(ArenaServiceTest, PassingAnArenaUnlocksItsCardsAndMovesOn) {
    harness.Start();
    RecordUnlocks();
    // This is one win of the two needed, so there is no event yet and the card stays locked.
    EndFight(true, false);
    EXPECT_TRUE(_unlocks.empty());
    ASSERT_TRUE(harness.cardService->All()[2]->IsLocked());
    EndFight(true, false);

    Arena* first = Arenas().All()[0].get();
    Arena* second = Arenas().All()[1].get();
    ASSERT_EQ(_unlocks.size(), 1u);
    EXPECT_EQ(_unlocks[0], std::make_pair(first, second));
    EXPECT_EQ(Current(), second);
    EXPECT_FALSE(harness.cardService->All()[2]->IsLocked());
    // The new arena's flow limit is the one the card service caps at now.
    EXPECT_FLOAT_EQ(harness.cardService->MaxFlow(), 12.0f);
}

TEST_F(ArenaServiceTest, ProgressIsCappedAtTheNeededWinsAndFinishesAnArenaOnce) {
    harness.Start();
    RecordUnlocks();
    Arenas().ArenaProgressCheat(100);
    EXPECT_EQ(Arenas().All()[0]->Wins(), 2);
    ASSERT_EQ(_unlocks.size(), 1u);

    Arena* last = Arenas().All()[1].get();
    // Even the largest int is cut to the three wins this arena needs.
    Arenas().ArenaProgressCheat(2147483647);
    EXPECT_EQ(last->Wins(), 3);
    // The last arena stays current, passed, and hands itself over to itself.
    ASSERT_EQ(_unlocks.size(), 2u);
    EXPECT_EQ(_unlocks[1], std::make_pair(last, last));
    EXPECT_EQ(Current(), last);
    // The arena is already passed, so further progress does not raise the event again.
    Arenas().ArenaProgressCheat(5);
    EXPECT_EQ(_unlocks.size(), 2u);
}

TEST_F(ArenaServiceTest, NegativeProgressGoesBelowZeroAndLeavesTheArenaUnpassed) {
    harness.Start();
    Arenas().ArenaProgressCheat(1);
    // 1 - 5 gives -4: wins are capped at the top but have no floor at zero.
    Arenas().ArenaProgressCheat(-5);
    EXPECT_EQ(Current()->Wins(), -4);
    EXPECT_FALSE(Current()->IsPassed());
    EXPECT_EQ(Current()->Id(), 0);
}

TEST_F(ArenaServiceTest, ARestartContinuesInTheFirstArenaNotYetPassed) {
    harness.Start();
    // This finishes arena 0, so the next call counts towards arena 1.
    Arenas().ArenaProgressCheat(2);
    Arenas().ArenaProgressCheat(1);
    harness.Restart();
    EXPECT_EQ(Current()->Id(), 1);
    EXPECT_EQ(Current()->Wins(), 1);
    EXPECT_FALSE(Arenas().IsFirstFight());
}

TEST_F(ArenaServiceTest, NewDefinitionsGetEntriesAtTheEndAndStaleEntriesStay) {
    harness.Start();
    harness.Record("CFG_ArenaModel_2", {{"$type", "ArenaModel"}, {"_id", 7}, {"_name", "Added"}, {"_wins", 0}});
    // The new list puts arena 7 first and leaves arena 0 out. The save keeps its own order: the
    // entry for 0 stays, and 7 goes to the end.
    harness.Record("CFG_ArenaServiceSettings",
                   {{"$type", "ArenaServiceSettings"}, {"_models", {"CFG_ArenaModel_2", "CFG_ArenaModel_1"}}});
    harness.Restart();
    EXPECT_EQ(harness.SaveFile("arenaService"), R"({
    "_arenaSaveData": [
        {
            "Id": 0,
            "Wins": 0
        },
        {
            "Id": 1,
            "Wins": 0
        },
        {
            "Id": 7,
            "Wins": 0
        }
    ],
    "_predefinedCounter": 0
})");
    // An arena needing no wins counts as passed at once.
    EXPECT_TRUE(Arenas().All()[0]->IsPassed());
    // Arena 7 is passed with 0 of 0 wins, so the search for the first arena not yet passed moves
    // on to arena 1.
    EXPECT_EQ(Current()->Id(), 1);
}

TEST_F(ArenaServiceTest, AnArenaListWithoutArenasIsRefusedWhenTheRecordsAreRead) {
    harness.Record("CFG_ArenaServiceSettings", {{"$type", "ArenaServiceSettings"}, {"_models", nlohmann::json::array()}});
    try {
        harness.Start();
        // FAIL records the failure and returns without throwing, so it cannot be mistaken for the
        // expected ConfigError.
        FAIL() << "the records loaded";
    } catch (const Vosk::Core::Runtime::ConfigError& error) {
        EXPECT_NE(std::string(error.what()).find("_models"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("needs at least one arena"), std::string::npos) << error.what();
    }
}

TEST_F(ArenaServiceTest, WinsThatWouldLeaveTheIntRangeStopWithAWarning) {
    harness.Start();
    Arenas().ArenaProgressCheat(-2147483647);
    // Clears earlier lines, so a line found below can only come from the next call.
    Vosk::Engine::Log::Clear();
    Arenas().ArenaProgressCheat(-5);
    // -2147483647 - 5 would fall below the smallest int, so the count stops there. The limit is
    // written as a subtraction because 2147483648 itself does not fit an int.
    EXPECT_EQ(Current()->Wins(), -2147483647 - 1);
    ASSERT_FALSE(Vosk::Engine::Log::Lines().empty());
    EXPECT_EQ(Vosk::Engine::Log::Lines().back().text, "Arena wins would leave the int range; kept at -2147483648");
}

// A later build adds the card an arena unlocks; a player who passed that arena before
// gets it unlocked at the first start of the new build, and stored.
TEST_F(ArenaServiceTest, ACardNewInThisBuildOfAnArenaAlreadyPassedIsUnlockedAtOnce) {
    harness.Gate("CFG_GATE_D", 3, 5, 1.0f);
    harness.Record("CFG_ArenaModel_0", {{"$type", "ArenaModel"},
                                        {"_id", 0},
                                        {"_name", "First"},
                                        {"_wins", 2},
                                        {"_maxPlayerFlow", 10.0},
                                        {"_cardModelsYouUnlock", {"CFG_GATE_C", "CFG_GATE_D"}}});
    harness.Start();
    Arenas().ArenaProgressCheat(2);
    // Writes a card list that names CFG_GATE_D. Arena 0 was passed in the run before and no fight
    // follows, so the start itself has to unlock the card.
    harness.Record("CFG_CardServiceSettings", {{"$type", "CardServiceSettings"},
                                               {"_defaultSelectedCards", {"CFG_GATE_A", "CFG_GATE_B"}},
                                               {"_models", {"CFG_GATE_A", "CFG_GATE_B", "CFG_GATE_C", "CFG_GATE_D"}},
                                               {"_initialFlow", 4.0}});
    harness.Restart();

    ASSERT_EQ(harness.cardService->All().size(), 4u);
    EXPECT_FALSE(harness.cardService->All()[3]->IsLocked());
    harness.Restart();
    EXPECT_FALSE(harness.cardService->All()[3]->IsLocked());
}
