/*
 * Turns the command line into game options, reading from left to right and storing each value in
 * the caller's struct as it goes. The first bad argument ends the reading with a message on
 * stderr, while help and version print to stdout and end it at once, whatever follows them.
 * Options that are not given keep what the struct held before, and a repeated option keeps its
 * last value.
 */
#include "Options.h"

#include "automation/PlayerBot.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace Vosk::Apps {
namespace {

// The help text and the error message for --dt spell this bound out as 0.0001, so all three change
// together.
constexpr double MIN_DT = 1e-4;

// The defaults named here are plain text, not read from the options struct, and have to be kept in
// step with it by hand.
constexpr const char* kUsage =
    "Usage: wallrush [options]\n"
    "\n"
    "Wall Rush: a tug of war on a lane. Without options it opens the game window.\n"
    "\n"
    "  --headless         no window, no audio device, fixed step, as fast as possible\n"
    "  --data-dir DIR     persistent data folder (save files in DIR/saveData)\n"
    "  --seed N           seed of the game's random source\n"
    "  --dt S             fixed frame time in seconds, 0.0001 to 1 (default 0.0166667); given with\n"
    "                     the window, frames are drawn as fast as they can be\n"
    "  --size WxH         screen size in pixels (default 540x960)\n"
    "  --script FILE      scenario: one action per line, 'at <seconds> <action> ...'\n"
    "  --max-time S       stop after S unscaled seconds\n"
    "  --assets DIR       the asset folder\n"
    "  --report FILE      at exit, write a JSON snapshot of the game to FILE\n"
    "  --fight            start a fight right after start-up\n"
    "  --arena A          play in arena A (0: the first), the arenas before it stored as passed\n"
    "  --quit-after-fight stop once a fight has ended\n"
    "  --bot STRATEGY     a bot plays the player's cards: greedy or random\n"
    "  --record FILE      write the run's seed, records digest and per-frame input to FILE\n"
    "  --replay FILE      play a recorded run back and check each frame's state against it\n"
    "  --help, --version  as usual\n"
    "\n"
    "Scenario actions: console <line>, press X Y, move X Y, release X Y, tap X Y,\n"
    "click <UI object name>, touches N, key <name>, type <text>, screenshot FILE, quit.\n";

// The whole text must be a number: "0.5s" stops at the s and is refused, though out already holds
// 0.5. from_chars also reads "inf" and "nan"; the finite check matters because nan would slip
// through range tests such as dt < MIN_DT || dt > 1, both being false for it.
bool ToDouble(std::string_view text, double& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// Being unsigned, it refuses "-1" instead of wrapping it round to a huge number. Empty text and
// values above 64 bits fail too.
bool ToUInt64(std::string_view text, std::uint64_t& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// For "540x960" the x is at index 3, so the width is read from the first three characters and the
// height from index 4 on. Each part must be used up: "540x960x2" fails at the second x. Both sides
// must lie in 1 to 16384. w and h may be changed even when the result is false.
bool ToSize(std::string_view text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    return a.ec == std::errc() && a.ptr == text.data() + x && b.ec == std::errc() &&
           b.ptr == text.data() + text.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

OptionsOutcome Fail(const std::string& message) {
    std::fprintf(stderr, "wallrush: %s\nTry 'wallrush --help'.\n", message.c_str());
    return OptionsOutcome::ExitError;
}

}  // namespace

OptionsOutcome ParseOptions(int argc, char** argv, App::GameOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // What it takes is not looked at, so a value may begin with a dash. It fails when the
        // option stands last, and must run before v is tested.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return OptionsOutcome::ExitOk;
        } else if (arg == "--version") {
            std::printf("wallrush %s\n", WALLRUSH_VERSION);
            return OptionsOutcome::ExitOk;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fight") {
            options.fight = true;
        } else if (arg == "--arena") {
            std::uint64_t arena = 0;
            // The bound is checked on the 64-bit value, which keeps the cast to int below from
            // overflowing.
            if (!value(v) || !ToUInt64(v, arena) || arena > 1000) return Fail("--arena needs an arena number, 0 for the first");
            options.arena = static_cast<int>(arena);
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return Fail("--data-dir needs a folder");
            options.dataDir = v;
        } else if (arg == "--seed") {
            if (!value(v) || !ToUInt64(v, options.seed)) return Fail("--seed needs a whole number >= 0");
            // Tells an explicit --seed 0 from no seed at all, for which the program draws a random
            // one.
            options.seedGiven = true;
        } else if (arg == "--dt") {
            double dt = 0;
            // Shorter steps would take more frames than any run can finish.
            if (!value(v) || !ToDouble(v, dt) || dt < MIN_DT || dt > 1) return Fail("--dt needs seconds in [0.0001, 1]");
            // The range is checked before narrowing: 0.0001 as a float is slightly below MIN_DT
            // and would be refused.
            options.dt = static_cast<float>(dt);
            options.dtGiven = true;
        } else if (arg == "--size") {
            if (!value(v) || !ToSize(v, options.width, options.height)) return Fail("--size needs WxH, e.g. 540x960");
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return Fail("--script needs a file");
            options.scriptPath = v;
        } else if (arg == "--max-time") {
            if (!value(v) || !ToDouble(v, options.maxTime) || options.maxTime < 0)
                return Fail("--max-time needs seconds >= 0");
        } else if (arg == "--assets") {
            if (!value(v) || v.empty()) return Fail("--assets needs a folder");
            options.assetsDir = v;
        } else if (arg == "--report") {
            if (!value(v) || v.empty()) return Fail("--report needs a file");
            options.reportPath = v;
        } else if (arg == "--quit-after-fight") {
            options.quitAfterFight = true;
        } else if (arg == "--bot") {
            // The bot itself decides which names exist, but the message lists them by hand.
            if (!value(v) || !Automation::PlayerBot::StrategyNamed(std::string(v))) return Fail("--bot needs greedy or random");
            options.bot = v;
        } else if (arg == "--record") {
            if (!value(v) || v.empty()) return Fail("--record needs a file");
            options.recordPath = v;
        } else if (arg == "--replay") {
            if (!value(v) || v.empty()) return Fail("--replay needs a file");
            options.replayPath = v;
        } else {
            return Fail("unknown option '" + std::string(arg) + "'");
        }
    }
    // Tested after the loop because the two options may come in either order.
    if (!options.recordPath.empty() && !options.replayPath.empty()) return Fail("--record and --replay exclude each other");
    return OptionsOutcome::Run;
}

}  // namespace Vosk::Apps
