#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

using Vosk::Tests::ReadFile;
using Vosk::Tests::RunCommand;
using Vosk::Tests::TempDir;

namespace {
// Built beside the game.
std::string Sim() { return (std::filesystem::path(WALLRUSH_BINARY).parent_path() / "wallrush-sim").string(); }

// A handful of fights, most of which end within the limit (so their lengths have fractions
// the CSV rounds), at a cost to CI of a few seconds.
const std::string FIGHTS = " --fights 6 --seed 1 --max-time 90 --bot greedy";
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
