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

// A handful of short fights, so the run costs CI a second or two.
const std::string FIGHTS = " --fights 6 --seed 40 --max-time 25 --bot greedy";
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
    EXPECT_NE(ReadFile(dir.File("one/summary.json")).find("\"fights\": 6"), std::string::npos);

    // The same shard given twice would count its fights twice.
    const std::string twice = RunCommand(Sim() + " merge --out " + dir.File("bad") + " " + dir.File("shard1") + " " +
                                             dir.File("shard1") + " 2>&1",
                                         &code);
    EXPECT_EQ(code, 2);
    EXPECT_NE(twice.find("is in both"), std::string::npos) << twice;
}
