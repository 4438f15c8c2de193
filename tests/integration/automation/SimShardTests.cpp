#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

using Vosk::Tests::ReadFile;
using Vosk::Tests::RunCommand;
using Vosk::Tests::TempDir;

namespace {
// Built beside the game.
std::string Sim() { return (std::filesystem::path(WALLRUSH_BINARY).parent_path() / "wallrush-sim").string(); }

// A handful of fights, all of which end within the limit (the fight clock ends every fight
// by 182.2 s), so their lengths have fractions the CSV rounds, at a cost to CI of a few seconds.
const std::string FIGHTS = " --fights 6 --seed 1 --max-time 200 --bot greedy";
}  // namespace

// The README's recipe on this machine alone: four shards through GNU Parallel, merged,
// give the summary and the rows one process gives for the same seeds.
TEST(SimShards, FourShardsThroughGnuParallelMergeToTheSingleRun) {
    int code = -1;
    RunCommand("command -v parallel >/dev/null", &code);
    if (code != 0) GTEST_SKIP() << "GNU Parallel is installed by scripts/install-deps";
    TempDir dir;
    RunCommand(Sim() + FIGHTS + " --jobs 2 --out " + dir.File("one") + " >/dev/null 2>&1", &code);
    ASSERT_EQ(code, 0);
    const std::string shards = "parallel --will-cite --sshlogin : " + Sim() + FIGHTS + " --shard {}/4 --out " +
                               dir.File("shard{}") + " ::: 1 2 3 4 >/dev/null 2>&1";
    RunCommand(shards, &code);
    ASSERT_EQ(code, 0);
    RunCommand(Sim() + " merge --out " + dir.File("merged") + " " + dir.File("shard1") + " " + dir.File("shard2") + " " +
                   dir.File("shard3") + " " + dir.File("shard4") + " >/dev/null 2>&1",
               &code);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(ReadFile(dir.File("merged/summary.json")), ReadFile(dir.File("one/summary.json")));
    EXPECT_EQ(ReadFile(dir.File("merged/fights.csv")), ReadFile(dir.File("one/fights.csv")));
    const std::string summary = ReadFile(dir.File("one/summary.json"));
    EXPECT_NE(summary.find("\"fights\": 6"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\"unfinished\": 0"), std::string::npos) << "fights of a known length: " << summary;

    // The same shard given twice would count its fights twice.
    const std::string twice = RunCommand(Sim() + " merge --out " + dir.File("bad") + " " + dir.File("shard1") + " " +
                                             dir.File("shard1") + " 2>&1",
                                         &code);
    EXPECT_EQ(code, 2);
    EXPECT_NE(twice.find("is in both"), std::string::npos) << twice;
}

namespace {
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}
}  // namespace

// Two arenas played with the same seeds are different fights: merged, each keeps its rows and
// gets its own summary, and every row's wall score stops where its fight was decided.
TEST(SimShards, RunsOfTwoArenasMergeIntoOneSummaryWithEachArenaApart) {
    TempDir dir;
    int code = -1;
    for (const char* arena : {"0", "2"}) {
        RunCommand(Sim() + " --fights 3 --seed 1 --max-time 200 --jobs 2 --arena " + arena + " --out " +
                       dir.File(std::string("arena") + arena) + " >/dev/null 2>&1",
                   &code);
        ASSERT_EQ(code, 0) << "arena " << arena;
    }
    const std::string out = RunCommand(Sim() + " merge --out " + dir.File("merged") + " " + dir.File("arena0") + " " +
                                           dir.File("arena2") + " 2>&1",
                                       &code);
    ASSERT_EQ(code, 0) << out;
    const auto summary = nlohmann::json::parse(ReadFile(dir.File("merged/summary.json")));
    EXPECT_EQ(summary["fights"], 6);
    EXPECT_EQ(summary["arenas"]["0"], nlohmann::json::parse(ReadFile(dir.File("arena0/summary.json"))));
    EXPECT_EQ(summary["arenas"]["2"], nlohmann::json::parse(ReadFile(dir.File("arena2/summary.json"))));
    EXPECT_EQ(summary["wallScore"]["over"][0]["fights"], 6) << "every fight lasts 15 s";

    std::stringstream csv(ReadFile(dir.File("merged/fights.csv")));
    std::string line;
    std::getline(csv, line);
    const std::vector<std::string> header = Cells(line);
    ASSERT_EQ(header[7], "wall_15s");
    ASSERT_EQ(header.back(), "wall_max");
    int rows = 0;
    while (std::getline(csv, line)) {
        const std::vector<std::string> cells = Cells(line);
        ASSERT_EQ(cells.size(), header.size()) << line;
        ++rows;
        const double length = std::stod(cells[3]);
        for (std::size_t i = 7; i + 2 < header.size(); ++i) {
            const double at = std::stod(header[i].substr(5));
            // The result comes 2.2 s after the decision; the last sample within a second before it.
            if (at < length - 3.5) {
                EXPECT_FALSE(cells[i].empty()) << header[i] << ": " << line;
            } else if (at > length - 2.2) {
                EXPECT_TRUE(cells[i].empty()) << header[i] << ": " << line;
            }
        }
        EXPECT_LE(std::stod(cells[cells.size() - 2]), 0.5) << "the lowest is at most the start: " << line;
        EXPECT_GE(std::stod(cells.back()), 0.5) << line;
    }
    EXPECT_EQ(rows, 6);
    if (std::filesystem::exists(dir.File("arena0/winrate.png"))) {
        EXPECT_TRUE(std::filesystem::exists(dir.File("merged/wallscore.png"))) << "gnuplot draws the new plot too";
    }
}

TEST(SimShards, AnArenaTheRecordsDoNotHaveIsNamedByTheWorkersMessage) {
    TempDir dir;
    int code = -1;
    const std::string out = RunCommand(Sim() + " --fights 2 --arena 9 --out " + dir.File("out") + " 2>&1", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("there is no arena 9: the records define arenas 0 to 6"), std::string::npos) << out;
}
