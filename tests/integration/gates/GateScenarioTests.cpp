#include <gtest/gtest.h>

#include <string>

#include "support/TestSupport.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

namespace {

// A seeded fight started from the menu whose hand holds a Sprint (1 wide, price 3) in its
// last slot, at the centre of its card; the flow is filled first so it is affordable.
const std::string START = "at 0.3 click StartFightButton\nat 8.9 console setFlow 8\nat 9 press 479 86\n";

GameRun Play(const std::string& drag) {
    TempDir dir;
    return RunWallrush(dir, {"--seed", "11", "--max-time", "11"}, START + drag);
}

// The opponent places gates of its own meanwhile.
nlohmann::ordered_json PlayerGates(const GameRun& run) {
    nlohmann::ordered_json gates = nlohmann::ordered_json::array();
    for (const auto& gate : run.report["gates"]) {
        if (gate["isPlayer"].get<bool>()) gates.push_back(gate);
    }
    return gates;
}

}  // namespace

// The finger 120 px below the nearest row of the shipped camera, midway between its two middle
// cells: the gate goes on the later one.
TEST(GateScenario, AGateCardDraggedOntoTheLaneIsPlacedThere) {
    const GameRun run = Play("at 9.1 move 300 150\nat 9.2 move 270 260\nat 9.5 release 270 260\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto gates = PlayerGates(run);
    ASSERT_EQ(gates.size(), 1u) << run.report["gates"].dump();
    const auto& gate = gates[0];
    EXPECT_EQ(gate["type"], "SPEED");
    EXPECT_EQ(gate["cells"], (nlohmann::ordered_json{"PlayerCell_0_4"}));
    EXPECT_TRUE(run.report["mouseGate"].is_null());
    EXPECT_EQ(run.report["hand"]["used"], 1);
}

TEST(GateScenario, AGateCardDraggedOutAndBackOntoTheHandIsRefunded) {
    const GameRun carrying = Play("at 9.1 move 270 260\nat 9.2 quit\n");
    ASSERT_EQ(carrying.report["mouseGate"]["type"], "SPEED") << "the press on the card bought the gate";
    EXPECT_LT(carrying.report["flow"]["current"].get<float>(), 6.0f);
    const GameRun run = Play("at 9.1 move 270 260\nat 9.3 move 479 86\nat 9.5 release 479 86\nat 9.6 quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(PlayerGates(run).empty());
    EXPECT_TRUE(run.report["mouseGate"].is_null());
    EXPECT_EQ(run.report["hand"]["used"], 0);
    // Paid 3 of 8, 3 back: full again.
    EXPECT_FLOAT_EQ(run.report["flow"]["current"].get<float>(), 8.0f);
}
