/*
 * Launches the game with report and script paths that fail or need care, and checks the exit code
 * along with the reason printed or the file written. A path that cannot be used ends in exit code
 * 2, while a symlink to a writable place is followed and the run exits 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::ReadFile;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;
using Vosk::Tests::WriteFile;

namespace fs = std::filesystem;

TEST(ExitCodes, AReportThatCannotBeWrittenIsExitTwoWithTheReason) {
    TempDir dir;
    WriteFile(dir.File("plain.txt"), "a file, not a folder");
    // Three ways to fail: a parent that is a plain file, a parent folder that was not made, and a
    // device that can be opened but fails writes for lack of space.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.File("plain.txt/report.json"), "cannot write the report"},
        {dir.File("missing/report.json"), "cannot write the report"},
        {"/dev/full", "No space left on device"},
    };
    for (const auto& c : cases) {
        const GameRun run = RunWallrush(dir, {"--max-time", "0.1", "--report", c.path});
        EXPECT_EQ(run.exitCode, 2) << c.path << ": " << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.path << ": " << run.output;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written to, never replaced";
}

TEST(ExitCodes, AReportThroughASymlinkLandsInItsTargetAndTheLinkStays) {
    TempDir dir;
    fs::create_directories(dir.File("reports"));
    // A relative target is resolved from the link's own folder, so this points at
    // reports/latest.json under dir, which the run has yet to create.
    fs::create_symlink("reports/latest.json", dir.File("link.json"));
    const GameRun run = RunWallrush(dir, {"--max-time", "0.1", "--report", dir.File("link.json")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::is_symlink(dir.File("link.json")));
    EXPECT_NE(ReadFile(dir.File("reports/latest.json")).find("\"frames\""), std::string::npos);
}

TEST(ExitCodes, AScriptThatIsAFolderIsExitTwo) {
    TempDir dir;
    fs::create_directories(dir.File("scripts"));
    const GameRun run = RunWallrush(dir, {"--max-time", "0.1", "--script", dir.File("scripts")});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot read the script " + dir.File("scripts")), std::string::npos) << run.output;
}
