/*
 * Records a short scripted fight to a file, plays it back in a separate run and checks how the
 * playback ends. A faithful playback exits 0, one whose state differs from the recording exits 1
 * and names the frame, and a replay that is malformed or was made under other conditions exits 2.
 * The tests call Record first, then pass its file, or an altered copy, to Replay. Both helpers
 * prepare the same completed tutorial and give the same script, because playback is refused when
 * the saves or the script differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

using Vosk::Tests::GameRun;
using Vosk::Tests::ReadFile;
using Vosk::Tests::RunWallrush;
using Vosk::Tests::TempDir;
using Vosk::Tests::WriteFile;

namespace fs = std::filesystem;

namespace {

// A fight with a gate card dragged from the hand onto the lane, so the recording holds
// a press, moves and a release that change the fight.
const std::string DRAG =
    "at 0.3 click StartFightButton\nat 8.9 console setFlow 8\nat 9 press 479 86\n"
    "at 9.1 move 300 150\nat 9.2 move 270 260\nat 9.5 release 270 260\n";

// Owns the folder the replay file lives in, so the file can be read only while this object exists.
struct Recording {
    TempDir dir;
    GameRun run;
    std::string file() const { return dir.File("fight.replay"); }
};

// Returns void because ASSERT_EQ needs it. A failure there leaves only this function, and the
// calling test carries on.
void Record(Recording& r, const std::vector<std::string>& extra = {}) {
    Vosk::Tests::WriteCompletedTutorial(r.dir);
    std::vector<std::string> args = {"--seed", "11", "--max-time", "12", "--record", r.file()};
    args.insert(args.end(), extra.begin(), extra.end());
    r.run = RunWallrush(r.dir, args, DRAG);
    ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
}

// Played back in a data folder as fresh as the one the recording started in: a player's
// who has had the guided first fight.
GameRun Replay(const std::string& file, const std::vector<std::string>& extra = {}) {
    TempDir dir;
    Vosk::Tests::WriteCompletedTutorial(dir);
    std::vector<std::string> args = {"--replay", file};
    args.insert(args.end(), extra.begin(), extra.end());
    // The script goes along even though the inputs come from the replay: without it the playback
    // is refused as recorded with another script.
    return RunWallrush(dir, args, DRAG);
}

}  // namespace

TEST(Replay, ARecordedFightPlaysBackToTheSameStateAndReport) {
    Recording r;
    Record(r);
    // Makes sure the drag had an effect; otherwise two fights without a placed gate could match
    // and say nothing about replayed input.
    ASSERT_EQ(r.run.report["hand"]["used"], 1) << "the drag placed a gate";
    const GameRun back = Replay(r.file());
    ASSERT_EQ(back.exitCode, 0) << back.output;
    // 12 seconds at 60 frames a second make 720 frames.
    EXPECT_NE(back.output.find("replay matches: 720 frames"), std::string::npos) << back.output;
    EXPECT_EQ(back.report["gates"], r.run.report["gates"]);
    EXPECT_EQ(back.report["hand"], r.run.report["hand"]);
}

// The press on the card moved away from it: the gate is never bought, so the flow differs
// from that very frame on, and the playback names it (frame lines follow the nine header lines).
TEST(Replay, OneChangedInputByteNamesTheFrameWhereTheRunDiverged) {
    Recording r;
    Record(r);
    std::string text = ReadFile(r.file());
    // The match starts at the space before the i, so the first digit of 479 is seven characters
    // further on.
    const auto at = text.find(" i 110 479 86 ");
    ASSERT_NE(at, std::string::npos) << "the press on the card is recorded";
    text[at + 7] = '9';  // 479 -> 979, off the screen
    WriteFile(r.file(), text);
    const long frame = static_cast<long>(std::count(text.begin(), text.begin() + at, '\n')) - 9 + 1;
    const GameRun back = Replay(r.file());
    EXPECT_EQ(back.exitCode, 1) << back.output;
    EXPECT_NE(back.output.find("replay diverged at frame " + std::to_string(frame) + " of 720:"), std::string::npos)
        << back.output;
}

// Each step changes one condition and leaves the others as recorded, so the message shows which
// check refused the replay.
TEST(Replay, AReplayFromAnotherBuildRecordsSavesOrScriptIsRefused) {
    Recording r;
    Record(r);
    const std::string original = ReadFile(r.file());

    std::string otherBuild = original;
    // 14 is the length of "build wallrush"; whatever follows it on that line stays, and the
    // message is matched only up to 9.9.
    otherBuild.replace(otherBuild.find("build wallrush"), 14, "build wallrush-9.9");
    WriteFile(r.dir.File("build.replay"), otherBuild);
    GameRun run = Replay(r.dir.File("build.replay"));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("was recorded by wallrush-9.9"), std::string::npos) << run.output;

    TempDir assets;
    fs::copy(WALLRUSH_SOURCE_ASSETS, assets.Path(), fs::copy_options::recursive);
    const std::string record = assets.File("config/CFG_ArenaModel_00.json");
    // An extra line break leaves the JSON values as they were, so the refusal must come from the
    // record's text.
    WriteFile(record, ReadFile(record) + "\n");
    run = Replay(r.file(), {"--assets", assets.Path()});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("recorded with other configuration records"), std::string::npos) << run.output;

    // Replayed into the folder the recording has since saved into.
    run = RunWallrush(r.dir, {"--replay", r.file()}, DRAG);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("started from other save files"), std::string::npos) << run.output;

    TempDir noScript;
    Vosk::Tests::WriteCompletedTutorial(noScript);
    // Starts from matching saves but gives no script, so the script is the only difference.
    run = RunWallrush(noScript, {"--replay", r.file()});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("was recorded with another script"), std::string::npos) << run.output;
}

TEST(Replay, AMalformedReplayIsExitTwoWithTheLine) {
    Recording r;
    Record(r);
    const std::string good = ReadFile(r.file());
    const std::string header = good.substr(0, good.find("\nf ") + 1);
    // The second case passes its length because the bytes contain zeros, and splits the literal
    // because the E would otherwise be read as part of the hex escape. The fourth cuts after a
    // full line near the middle, so what is wrong is the absent end line and not a half-written
    // frame. Most cases after it add a single fault to a good header.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "line 1: not a Wall Rush replay"},
        {std::string("\x7f" "ELF\x02\x01\0\0", 8), "line 1: not a Wall Rush replay"},
        {"wallrush-replay 2\nbuild\n", "line 2: expected 'build <name>'"},
        {good.substr(0, good.rfind('\n', good.size() / 2) + 1), "the file ends before its 'end' line"},
        {header + "f 0.0166 zz\nend 1\n", "line 10: malformed frame line"},
        {header + "f 0.0166 0123456789abcdef i 110 nan 86 -1 - - -\nend 1\n", "line 10: malformed frame line"},
        {header + "f 0.0166 0123456789abcdef i 110 4 86 -1 nokey - -\nend 1\n", "line 10: malformed frame line"},
        {header + "f 0.0166 0123456789abcdef i 110 4 86 -1 - - 4\nend 1\n", "line 10: malformed frame line"},
        {header + "f 0.0166 0123456789abcdef\nend 2\n", "line 11: the end line does not match the 1 frames"},
        {header + "end 0\ntrailing\n", "line 11: text after the end line"},
    };
    for (const auto& c : cases) {
        WriteFile(r.dir.File("bad.replay"), c.text);
        const GameRun run = Replay(r.dir.File("bad.replay"));
        EXPECT_EQ(run.exitCode, 2) << c.message << ": " << run.output;
        EXPECT_NE(run.output.find("is malformed: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos)
            << c.message << ": " << run.output;
    }
    // Nothing was written under this name, so it tests a file that cannot be opened, which has its
    // own message.
    const GameRun missing = Replay(r.dir.File("missing.replay"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("cannot read the replay"), std::string::npos) << missing.output;
}
