/*
 * Pins down what the game writes to its save folder on a first start, and that a second start
 * leaves those files alone. The expected contents are built as JSON and compared with the parsed
 * files, while Files takes an inode and a modification time for each file to detect a rewrite even
 * when the text is the same. The last test checks the same new player through the report.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::GameRun;
using Vosk::Tests::ReadFile;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

namespace {

std::string SaveFolder(const TempDir& dir) { return dir.File("data/saveData"); }

Json SaveFile(const TempDir& dir, const std::string& name) {
    return Json::parse(ReadFile(SaveFolder(dir) + "/" + name + ".txt"));
}

// What identifies one write of a file: a whole-file write replaces the file by a new one.
struct Written {
    ino_t inode;
    // In nanoseconds, so two writes within the same second still differ.
    long long modified;
    bool operator==(const Written&) const = default;
};

// The folder must already exist, because directory_iterator throws on a missing one: call this
// after a run that has saved something.
std::map<std::string, Written> Files(const TempDir& dir) {
    std::map<std::string, Written> files;
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder(dir))) {
        struct stat info {};
        ::stat(entry.path().c_str(), &info);
        files[entry.path().filename().string()] = {info.st_ino,
                                                   info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
    }
    return files;
}

// The keys stand in the order of the file, as ordered_json compares them in order.
Json CardRecord(int id, bool isLocked) { return Json{{"id", id}, {"level", 1}, {"isLocked", isLocked}}; }

}  // namespace

TEST(ProgressionSaveFiles, AFirstStartWritesTheArenaCardAndUserFilesAndASecondStartWritesNothing) {
    TempDir dir;
    const GameRun first = RunWallrush(dir, {"--seed", "7", "--max-time", "1"});
    ASSERT_EQ(first.exitCode, 0) << first.output;

    Json arenas = Json::array();
    for (int id = 0; id < 7; ++id) arenas.push_back({{"Id", id}, {"Wins", 0}});
    EXPECT_EQ(SaveFile(dir, "arenaService"), (Json{{"_arenaSaveData", arenas}, {"_predefinedCounter", 0}}));

    // The default deck (Doubler, Sprint, Heal, Power Push) is unlocked; every other card waits.
    Json cards = Json::array();
    // Thirteen cards, with a gap in the ids from 4 to 10. The array is compared in order, so the
    // file must list them this way.
    for (int id : {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17}) {
        cards.push_back(CardRecord(id, id != 0 && id != 1 && id != 11 && id != 14));
    }
    EXPECT_EQ(SaveFile(dir, "cardService"), (Json{{"_cards", cards}, {"_selectedCards", {0, 1, 11, 14}}}));

    const Json& user = first.report["user"];
    // Name and icon are taken from the report, so the test checks that file and report agree
    // without assuming a particular player.
    EXPECT_EQ(SaveFile(dir, "userService"),
              (Json{{"Username", user["name"]}, {"IconIndex", user["iconIndex"]}, {"Trophies", 0}}));
    EXPECT_EQ(user["trophies"], 0);

    // Nothing changed the balances, so there is no currency file yet.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder(dir) + "/currencyService.txt"));

    // The audio switches are applied, and so stored, again at every start.
    auto written = Files(dir);
    // Left in, this file would differ after each start and hide whether the others were untouched.
    written.erase("audioService.txt");
    // Another seed than the first run's 7, so an equal user cannot be explained by the same random
    // numbers.
    const GameRun second = RunWallrush(dir, {"--seed", "8", "--max-time", "1"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    auto rewritten = Files(dir);
    rewritten.erase("audioService.txt");
    // Comparing the whole maps also catches a file that was added or removed.
    EXPECT_EQ(rewritten, written);
    EXPECT_EQ(second.report["user"], first.report["user"]);
    EXPECT_EQ(second.report["cards"], first.report["cards"]);
    EXPECT_EQ(second.report["arena"], first.report["arena"]);
}

TEST(ProgressionSaveFiles, TheFirstStartReportShowsANewPlayerInTheFirstArena) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--seed", "3", "--max-time", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json& report = run.report;
    EXPECT_EQ(report["currencies"], (Json{{"gold", 0}, {"diamonds", 0}}));
    EXPECT_EQ(report["arena"],
              (Json{{"id", 0}, {"name", "Training Grounds"}, {"wins", 0}, {"neededWins", 1}, {"isFirstFight", true}}));
    ASSERT_EQ(report["cards"]["all"].size(), 13u);
    // Index 5 is the card with id 10, because ids 0 to 4 fill the first five places.
    EXPECT_EQ(report["cards"]["all"][5], (Json{{"id", 10}, {"name", "Clone"}, {"level", 1}, {"isLocked", true}}));
    EXPECT_EQ(report["cards"]["deck"], (Json{0, 1, 11, 14}));
    EXPECT_EQ(report["flow"]["max"], 8.0);
    // Sixteen made-up opponents; the new player ties the one with 0 trophies and ranks below it.
    EXPECT_EQ(report["user"]["place"], 17);
}
