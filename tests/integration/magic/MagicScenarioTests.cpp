/*
 * Plays one scripted fight of four seconds and judges it only by the JSON report the run leaves
 * behind. The script mixes console commands with touch events in time order, and the checks then
 * read the cast counts, the refunds and the log.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/TestSupport.h"

using Json = nlohmann::ordered_json;
using Vosk::Tests::GameRun;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;

namespace {
// Matches any part of a line, so a caller can give just the fixed start of a message, as with
// "dragMagic: Meteor costs", and leave the amounts out.
bool Logged(const GameRun& run, const std::string& text) {
    for (const Json& line : run.report["log"]) {
        if (line["text"].get<std::string>().find(text) != std::string::npos) return true;
    }
    return false;
}
}  // namespace

// Until the hand is on screen a tester picks magic up from the console; the finger does the
// rest. Screen points: (300, 420) lies on the player's half, (300, 700) beyond the wall.
TEST(MagicScenario, TheConsolePicksUpMagicTheScriptedFingerDropsItAndBadLinesAreRefusedWithAMessage) {
    TempDir dir;
    // Flow is set to 8 before the first valid pick-up and to 0 before the last, so that magic 16
    // is refused for its cost.
    const GameRun run = RunWallrush(dir, {"--seed", "3", "--fight", "--max-time", "4"},
                                    "at 0.5 console setFlow 8\n"
                                    "at 0.6 console dragMagic 99\n"
                                    "at 1 console dragMagic 11\n"
                                    "at 1.1 press 300 420\n"
                                    "at 1.3 move 300 430\n"
                                    "at 1.5 release 300 430\n"
                                    "at 2 console dragMagic 11\n"
                                    "at 2.1 press 300 420\n"
                                    "at 2.3 move 300 700\n"
                                    "at 2.5 release 300 700\n"
                                    "at 2.6 console castEnemyMagic 16 0 -5\n"
                                    "at 2.7 console setFlow 0\n"
                                    "at 2.8 console dragMagic 16\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json& magic = run.report["magic"];
    EXPECT_EQ(magic["casts"]["HealMagicEffect"], (Json{{"player", 1}, {"enemy", 0}})) << magic.dump();
    EXPECT_EQ(magic["casts"]["MeteorMagicEffect"], (Json{{"player", 0}, {"enemy", 1}})) << magic.dump();
    // The second drag of magic 11, released at 700, is the one refunded, so the heal count stays
    // at 1.
    EXPECT_EQ(magic["refunds"]["count"], 1);
    EXPECT_EQ(magic["activeEffects"], Json::object()) << "the unaffordable meteor was never picked up";
    EXPECT_TRUE(Logged(run, "dragMagic: no magic card has the id 99"));
    EXPECT_TRUE(Logged(run, "dragMagic: Meteor costs"));
}
