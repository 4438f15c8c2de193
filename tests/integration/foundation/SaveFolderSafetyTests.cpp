#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"

using Vosk::Tests::DropFileAccessOverride;
using Vosk::Tests::GameRun;
using Vosk::Tests::ReadFile;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;
using Vosk::Tests::WriteFile;

// A first start writes the user and card files; here one cannot be read, a
// pipe stands in the other's place and a killed write left its temporary.
TEST(SaveFolderSafety, AnUnreadableSaveOutlivesTheRunAPipeDoesNotBlockAndLeftoverTemporariesGo) {
    TempDir dir;
    const std::string folder = dir.File("data/saveData");
    const std::string user = folder + "/userService.txt";
    const std::string userText = R"({"Username": "Kept", "IconIndex": 3, "Trophies": 55})";
    WriteFile(user, userText);
    ::chmod(user.c_str(), 0);
    ::mkfifo((folder + "/cardService.txt").c_str(), 0600);
    WriteFile(folder + "/arenaService.txt.tmp99999", "{\"_predefinedCounter\": ");
    DropFileAccessOverride();

    const GameRun run = RunWallrush(dir, {"--seed", "3", "--max-time", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    EXPECT_NE(run.output.find(user + " exists but cannot be read"), std::string::npos) << run.output;
    ::chmod(user.c_str(), 0600);
    EXPECT_EQ(ReadFile(user), userText);
    EXPECT_TRUE(std::filesystem::is_fifo(folder + "/cardService.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/arenaService.txt.tmp99999"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/arenaService.txt"));
}
