/*
 * Runs a real UserService inside ProgressionHarness and checks the player's name, icon, trophies
 * and rank, the opponent draw, and the save file behind them. The fixture writes the default
 * records first; a test may then store a profile of its own, and does so before Start, which is
 * where the profile is read. Restart repeats that read over the same folders, so values seen after
 * it came from disk.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "unit/progression/ProgressionHarness.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Random.h"

using Vosk::Tests::ProgressionHarness;
using Vosk::Users::Runtime::User;

namespace {
class UserServiceTest : public ::testing::Test {
protected:
    void SetUp() override { harness.WriteDefaultRecords(); }
    void StoreProfile(const std::string& json) {
        Vosk::Tests::WriteFile(harness.dataFolder.File("saveData/userService.txt"), json);
    }
    Vosk::Services::Runtime::UserService& Users() { return *harness.userService; }
    std::vector<std::string> SortedNames() {
        std::vector<std::string> names;
        for (User* user : Users().SortedUsers()) names.push_back(user->Name);
        return names;
    }

    ProgressionHarness harness;
};
}  // namespace

TEST_F(UserServiceTest, FirstStartMakesANumberedPlayerWithAnIconAndNoTrophies) {
    // Each seed gets a harness with its own folders, so every pass is a first start. The seed is
    // set before Start because the name and icon are drawn there.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        ProgressionHarness run;
        run.WriteDefaultRecords();
        Vosk::Engine::Random::InitState(seed);
        run.Start();
        const User* player = run.userService->User();
        std::smatch number;
        ASSERT_TRUE(std::regex_match(player->Name, number, std::regex("Player([0-9]{4})"))) << player->Name;
        // The pattern alone would accept 0000 to 9999; the bounds narrow it to 1000 to 9998.
        EXPECT_GE(std::stoi(number[1]), 1000);
        EXPECT_LE(std::stoi(number[1]), 9998);
        EXPECT_GE(player->IconIndex(), 0);
        EXPECT_LT(player->IconIndex(), 12);
        EXPECT_EQ(player->Icon(), "ICN_Profile_" + std::to_string(player->IconIndex()));
        EXPECT_EQ(player->Trophies, 0);
        EXPECT_EQ(run.SaveFile("userService"), "{\n    \"Username\": \"" + player->Name + "\",\n    \"IconIndex\": " +
                                                   std::to_string(player->IconIndex()) + ",\n    \"Trophies\": 0\n}");
    }
}

TEST_F(UserServiceTest, ARestartKeepsTheProfile) {
    harness.Start();
    const std::string name = Users().User()->Name;
    Users().SetUserIconIndex(7);
    Users().AddTrophies(30);
    harness.Restart();
    EXPECT_EQ(Users().User()->Name, name);
    EXPECT_EQ(Users().User()->IconIndex(), 7);
    EXPECT_EQ(Users().User()->Trophies, 30);
}

TEST_F(UserServiceTest, IconIndicesAreClampedToTheProfileIcons) {
    harness.Start();
    // The valid range is 0 to 11: 12 is the first value past the end and becomes 11, and -5
    // becomes 0.
    const std::pair<int, int> cases[] = {{-5, 0}, {1000, 11}, {3, 3}, {11, 11}, {12, 11}, {0, 0}};
    for (const auto& [asked, stored] : cases) {
        Users().SetUserIconIndex(asked);
        EXPECT_EQ(Users().IconIndex(), stored) << asked;
        EXPECT_EQ(Users().User()->IconIndex(), stored) << asked;
        EXPECT_EQ(Users().User()->Icon(), "ICN_Profile_" + std::to_string(stored)) << asked;
    }
}

TEST_F(UserServiceTest, AStoredIconIndexOutsideTheIconsIsClampedWithoutRewritingTheFile) {
    StoreProfile(R"({"Username": "Edited", "IconIndex": 40, "Trophies": 5})");
    harness.Start();
    EXPECT_EQ(Users().User()->IconIndex(), 11);
    EXPECT_EQ(Users().User()->Icon(), "ICN_Profile_11");
    // The text must match to the byte: loading clamps 40 to 11 in memory only, and a save would
    // have rewritten this single line in the indented form.
    EXPECT_EQ(harness.SaveFile("userService"), R"({"Username": "Edited", "IconIndex": 40, "Trophies": 5})");
}

TEST_F(UserServiceTest, TheLeaderboardRanksByTrophiesAndPutsThePlayerAfterOpponentsItTies) {
    StoreProfile(R"({"Username": "Me", "IconIndex": 0, "Trophies": 50})");
    harness.Start();
    // 50 ties with both fifties and ranks behind them, 51 passes them, 100 ties with Hundred and
    // stays second, and 100 - 101 = -1 drops to last.
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"Hundred", "FiftyA", "FiftyB", "Me"}));
    Users().AddTrophies(1);
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"Hundred", "Me", "FiftyA", "FiftyB"}));
    Users().AddTrophies(49);
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"Hundred", "Me", "FiftyA", "FiftyB"}));
    Users().AddTrophies(-101);
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"Hundred", "FiftyA", "FiftyB", "Me"}));
    EXPECT_EQ(Users().User()->Trophies, -1);
}

TEST_F(UserServiceTest, ADefeatCanTakeThePlayerBelowZero) {
    harness.Start();
    // The defeat value is itself negative, so it is added: 0 + -20 = -20, with no floor at zero.
    Users().AddTrophies(Users().TrophiesPerDefeat());
    EXPECT_EQ(Users().User()->Trophies, -20);
    EXPECT_NE(harness.SaveFile("userService").find("\"Trophies\": -20"), std::string::npos);
    EXPECT_EQ(Users().TrophiesPerVictory(), 30);
}

TEST_F(UserServiceTest, ABlankNameIsRefusedAndTheOldOneKept) {
    StoreProfile(R"({"Username": "Keeper", "IconIndex": 2, "Trophies": 9})");
    harness.Start();
    for (const char* blank : {"", " ", "   ", "\t \n"}) {
        Users().SetUsername(blank);
        EXPECT_EQ(Users().User()->Name, "Keeper") << '"' << blank << '"';
    }
    // A refused name triggers no save, or the stored line would have come back indented.
    EXPECT_EQ(harness.SaveFile("userService"), R"({"Username": "Keeper", "IconIndex": 2, "Trophies": 9})");
    EXPECT_EQ(Vosk::Engine::Log::Lines().back().text, "A user name cannot be empty or only spaces; kept \"Keeper\"");

    // Only wholly blank names are refused; spaces around a real name are kept, not trimmed.
    Users().SetUsername(" Ann ");
    EXPECT_EQ(Users().User()->Name, " Ann ");
    harness.Restart();
    EXPECT_EQ(Users().User()->Name, " Ann ");
    EXPECT_EQ(Users().User()->Trophies, 9);
    EXPECT_EQ(Users().User()->IconIndex(), 2);
}

TEST_F(UserServiceTest, OpponentsComeFromTheDefinitionsAndOneIsPickedPerFight) {
    harness.Start();
    ASSERT_EQ(Users().Opponents().size(), 3u);
    EXPECT_EQ(Users().Opponents()[1]->Name, "FiftyA");
    EXPECT_EQ(Users().Opponents()[1]->Icon(), "ICN_B");
    EXPECT_EQ(Users().Opponents()[1]->IconIndex(), 0);
    EXPECT_EQ(Users().Opponent(), nullptr);
    std::vector<int> picked(3, 0);
    Vosk::Engine::Random::InitState(9);
    for (int i = 0; i < 300; ++i) {
        Users().GenerateNewOpponent();
        // The comparison of pointers adds 1 or 0, so a total of 300 proves that each pick is one
        // of the listed opponent objects.
        for (int k = 0; k < 3; ++k) picked[static_cast<std::size_t>(k)] += Users().Opponent() == Users().Opponents()[static_cast<std::size_t>(k)];
    }
    EXPECT_EQ(picked[0] + picked[1] + picked[2], 300);
    // An even draw gives about 100 each; the fixed seed makes the counts repeatable and 60 leaves
    // a wide margin.
    for (int count : picked) EXPECT_GT(count, 60);
}
