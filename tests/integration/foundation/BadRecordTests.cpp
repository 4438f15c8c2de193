/*
 * Starts the game on configuration records spoilt one at a time and checks that it refuses them.
 * The table at the end supplies the cases. For each one the test copies the shipped assets into a
 * temporary folder, edits or deletes one record there and launches the game on that copy. A
 * refusal means exit code 2, the expected message in the output and an empty report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::ReadFile;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;
using Vosk::Tests::WriteFile;

namespace {
// One spoilt record: `field` set to `value` in `file`, or the whole file
// deleted when `value` is empty. `message` is what the player must be told.
struct BadRecord {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* file;
    const char* field;
    // JSON text, parsed before it is stored: "0" becomes a number and "[1e30, 1.5, 1]" an array.
    const char* value;
    const char* message;
};
// GoogleTest prints a failing case's parameter through this operator, which it finds because it
// sits in the same namespace as BadRecord.
std::ostream& operator<<(std::ostream& out, const BadRecord& c) { return out << c.name; }

class BadRecords : public testing::TestWithParam<BadRecord> {};
}  // namespace

TEST_P(BadRecords, StopTheStartWithOneMessageNamingFileAndField) {
    const BadRecord& bad = GetParam();
    TempDir dir;
    const std::string config = dir.File("assets/config");
    std::filesystem::create_directories(dir.File("assets"));
    std::filesystem::copy(WALLRUSH_SOURCE_ASSETS, dir.File("assets"), std::filesystem::copy_options::recursive);
    const std::string path = config + "/" + bad.file;
    if (*bad.value == '\0') {
        std::filesystem::remove(path);
    } else {
        auto json = nlohmann::ordered_json::parse(ReadFile(path));
        // Replaces a top-level key as a whole: HugeWall swaps the full array, while its expected
        // message names element 0.
        json[bad.field] = nlohmann::ordered_json::parse(bad.value);
        WriteFile(path, json.dump(2));
    }

    const GameRun run = RunWallrush(dir, {"--assets", dir.File("assets"), "--max-time", "1"});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(bad.message), std::string::npos) << run.output;
    EXPECT_TRUE(run.report.empty());
}

// In the last case the deleted record cannot name itself, so the expected message names the record
// and field that refer to it.
INSTANTIATE_TEST_SUITE_P(
    Config, BadRecords,
    testing::Values(
        BadRecord{"ZeroLaneLength", "CFG_MapLayout_00.json", "_laneLength", "0",
                  "CFG_MapLayout_00.json: field \"_laneLength\": must be above 0"},
        BadRecord{"NegativeLaneLength", "CFG_MapLayout_00.json", "_laneLength", "-1",
                  "CFG_MapLayout_00.json: field \"_laneLength\": must be above 0"},
        BadRecord{"NegativeCellSize", "CFG_MapLayout_00.json", "_cellSize", "-1",
                  "CFG_MapLayout_00.json: field \"_cellSize\": must be above 0"},
        BadRecord{"HugeWall", "CFG_MapLayout_00.json", "_wallSize", "[1e30, 1.5, 1]",
                  "CFG_MapLayout_00.json: field \"_wallSize[0]\": must be above 0 and at most 1000000"},
        BadRecord{"HugeBodyRadius", "CFG_UnitLook_00.json", "_bodyRadius", "1e30",
                  "CFG_UnitLook_00.json: field \"_bodyRadius\": must be above 0 and at most 1000000"},
        BadRecord{"NegativeFightTime", "CFG_GameTimerServiceSettings.json", "_gameTotalTime", "-1",
                  "CFG_GameTimerServiceSettings.json: field \"_gameTotalTime\": must be above 0"},
        BadRecord{"NegativeMaxFlow", "CFG_ArenaModel_00.json", "_maxPlayerFlow", "-1",
                  "CFG_ArenaModel_00.json: field \"_maxPlayerFlow\": must be 0 or more"},
        BadRecord{"MissingGridCells", "CFG_GridCellSettings.json", "", "",
                  "CFG_GateServiceSettings.json: field \"_gridCellSettings\": no record named "
                  "\"CFG_GridCellSettings\""}),
    [](const testing::TestParamInfo<BadRecord>& info) { return info.param.name; });
