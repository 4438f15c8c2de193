/*
 * Plays whole headless fights through RunWallrush and judges sound and visual effects by the
 * counters and switch states in the JSON report that comes back. Each test has its own TempDir, so
 * no test sees settings stored by another. The two restart tests run the game twice on the same
 * folder: the first run changes the switches by script, and the second must start from what was
 * stored.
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
// The effect has to be in the report: operator[] on a const Json requires the key to exist.
int Played(const Json& report, const char* effect) { return report["audio"]["effects"][effect]["played"].get<int>(); }
// A template that is not in the report counts as 0 spawns, so a comparison fails with a readable
// number.
int Spawned(const Json& report, const char* effect) {
    const Json& templates = report["vfx"]["templates"];
    return templates.contains(effect) ? templates[effect]["spawned"].get<int>() : 0;
}
}  // namespace

TEST(SoundAndEffects, ASeededFightIsHeardAndSeenWithinTheLimitsAndFromPooledEffects) {
    TempDir dir;
    const GameRun run = RunWallrush(dir, {"--seed", "11", "--fight", "--max-time", "40"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json& r = run.report;
    EXPECT_EQ(r["audio"]["music"]["clip"], "MUS_Menu");
    EXPECT_GT(Played(r, "_onCannonShot1Sfx"), 2);
    EXPECT_GT(Played(r, "_onCannonShot2Sfx"), 2);
    // Summed, so either of the two death sounds is enough.
    EXPECT_GT(Played(r, "_onUnitDied1Sfx") + Played(r, "_onUnitDied2Sfx"), 0);
    for (const auto& [name, effect] : r["audio"]["effects"].items()) {
        EXPECT_LE(effect["playing"].get<int>(), effect["maxInstances"].get<int>()) << name;
    }
    for (const char* effect : {"PFB_Vfx_CannonShoot", "PFB_Vfx_YourUnitSpawned", "PFB_Vfx_EnemyUnitSpawned",
                               "PFB_Vfx_YourUnitDied", "PFB_Vfx_EnemyUnitDiedSplash"}) {
        EXPECT_GT(Spawned(r, effect), 2) << effect;
        // Fewer objects created than spawned means that at least one served twice: with 3 spawns,
        // at most 2 may have been created.
        EXPECT_LT(r["vfx"]["templates"][effect]["created"].get<int>(), Spawned(r, effect)) << effect << " is reused";
    }
}

TEST(SoundAndEffects, SoundsSwitchedOffInAScenarioStaySilentAndStayOffAfterARestart) {
    TempDir dir;
    const GameRun first = RunWallrush(dir, {"--seed", "11", "--fight", "--max-time", "12"},
                                      "at 2 console setSoundsActive false\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_FALSE(first.report["audio"]["switches"]["sounds"].get<bool>());
    // Dropped shots prove that the cannons kept asking for their sound after second 2, so the
    // silence comes from the switch and not from an idle fight.
    EXPECT_GT(first.report["audio"]["effects"]["_onCannonShot1Sfx"]["droppedWhileOff"].get<int>(), 0);

    // This run has no script, so the switch can be off only because the folder says so.
    const GameRun second = RunWallrush(dir, {"--seed", "11", "--fight", "--max-time", "12"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(second.report["audio"]["switches"]["sounds"].get<bool>());
    EXPECT_TRUE(second.report["audio"]["switches"]["music"].get<bool>());
    for (const auto& [name, effect] : second.report["audio"]["effects"].items()) {
        EXPECT_EQ(effect["played"], 0) << name;
    }
    EXPECT_GT(Spawned(second.report, "PFB_Vfx_CannonShoot"), 0) << "the effects still show";
}

TEST(SoundAndEffects, TheSettingsSwitchesSilenceMusicAndSoundsAndStaySoAfterARestart) {
    TempDir dir;
    const GameRun first = RunWallrush(dir, {"--seed", "2", "--max-time", "3"},
                                      "at 1 click SettingsButton\nat 1.5 click SoundsToggleButton\n"
                                      "at 2 click MusicToggleButton\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // Json is ordered_json, whose objects compare in key order too: the expected keys must stand
    // in the order the report writes them.
    EXPECT_EQ(first.report["audio"]["switches"], (Json{{"music", false}, {"sounds", false}, {"vibrations", true}}));
    EXPECT_FALSE(first.report["audio"]["music"]["playing"].get<bool>());

    // Only the music is toggled here. It goes from the stored false to true, while sounds keeps
    // its stored false.
    const GameRun second = RunWallrush(dir, {"--seed", "2", "--max-time", "3"}, "at 1 click SettingsButton\n"
                                                                               "at 1.5 click MusicToggleButton\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.report["audio"]["switches"], (Json{{"music", true}, {"sounds", false}, {"vibrations", true}}));
    EXPECT_EQ(second.report["audio"]["music"]["clip"], "MUS_Menu") << "switched on again, the menu music is back";
}
