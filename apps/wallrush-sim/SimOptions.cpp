/*
 * Turns the command line into SimOptions, in one pass from left to right, and checks each value as
 * it is read. A leading "merge" switches to the other mode, in which folders and --out are
 * accepted but the options of a run are not. The outcome tells the caller whether to go on or to
 * exit, and with which result; any message has been printed by then. Options not given keep the
 * defaults of the struct, and a repeated option overrides the earlier one.
 */
#include "SimOptions.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace Vosk::Sim {
namespace {
constexpr const char* kUsage =
    "Usage: wallrush-sim [options]\n"
    "       wallrush-sim merge [--out DIR] DIR...\n"
    "\n"
    "Plays seeded fights headless in worker processes, one wallrush process a fight, and\n"
    "writes fights.csv, summary.json and plots (with gnuplot) to the output folder.\n"
    "\n"
    "  --fights N      fights in the whole run (default 100)\n"
    "  --arena A       the arena, in play order (0: the first); each fight's player has\n"
    "                  passed the arenas before it (default 0)\n"
    "  --bot S         the player's bot: greedy or random (default greedy)\n"
    "  --jobs J        worker processes at a time, 1 to 64 (default 1)\n"
    "  --seed S        seed of the first fight; fight i plays seed S+i (default 1)\n"
    "  --out DIR       output folder (default sim-out)\n"
    "  --shard K/N     play only the K-th of N disjoint parts of the run\n"
    "  --max-time S    seconds a fight may last before it counts as unfinished (default 600)\n"
    "\n"
    "merge joins the fights.csv of the given folders into one summary and plots, the same\n"
    "as one run of all their fights would give.\n";

// The whole text has to be the number, so "4x" is refused. For an unsigned target a minus sign is
// refused as well, which keeps --seed at 0 or more.
template <class T>
bool Number(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

SimOutcome Fail(const std::string& message) {
    std::fprintf(stderr, "wallrush-sim: %s\nTry 'wallrush-sim --help'.\n", message.c_str());
    return SimOutcome::ExitError;
}
}  // namespace

SimOutcome ParseSimOptions(int argc, char** argv, SimOptions& options) {
    int i = 1;
    if (argc > 1 && std::string_view(argv[1]) == "merge") {
        options.merge = true;
        // Set before the loop, so a later --out still replaces it.
        options.out = "sim-merged";
        ++i;
    }
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view v;
        // Takes the next argument and moves `i` past it, so the loop does not read it again as an
        // option. Call it once per option; it gives false at the end of the line.
        auto value = [&] {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return SimOutcome::ExitOk;
        } else if (arg == "--out") {
            // Handled ahead of the merge branch because both modes take it.
            if (!value() || v.empty()) return Fail("--out needs a folder");
            options.out = v;
        } else if (options.merge) {
            if (arg.starts_with("--")) return Fail("merge takes only --out and folders, not '" + std::string(arg) + "'");
            options.mergeDirs.emplace_back(arg);
        } else if (arg == "--fights") {
            if (!value() || !Number(v, options.fights) || options.fights < 1 || options.fights > 10000000)
                return Fail("--fights needs a number from 1 to 10000000");
        } else if (arg == "--arena") {
            // How many arenas there are is the records' business: the first fight says so.
            if (!value() || !Number(v, options.arena) || options.arena < 0 || options.arena > 1000)
                return Fail("--arena needs an arena number, 0 for the first");
        } else if (arg == "--bot") {
            if (!value() || (v != "greedy" && v != "random")) return Fail("--bot needs greedy or random");
            options.bot = v;
        } else if (arg == "--jobs") {
            if (!value() || !Number(v, options.jobs) || options.jobs < 1 || options.jobs > 64)
                return Fail("--jobs needs a number from 1 to 64");
        } else if (arg == "--seed") {
            if (!value() || !Number(v, options.seed)) return Fail("--seed needs a whole number >= 0");
        } else if (arg == "--max-time") {
            // The negated comparison also refuses "nan", which `<= 0` would let through.
            if (!value() || !Number(v, options.maxFightTime) || !(options.maxFightTime > 0))
                return Fail("--max-time needs seconds > 0");
        } else if (arg == "--shard") {
            // A missing value takes the same path as a missing slash. "2/4" gives shard 2 of 4;
            // with 10 fights FirstFight() is 1 * 10 / 4 = 2 and LastFight() is 2 * 10 / 4 = 5, so
            // it plays 2, 3 and 4, and the next shard starts at 5.
            const auto slash = value() ? v.find('/') : std::string_view::npos;
            if (slash == std::string_view::npos || !Number(v.substr(0, slash), options.shard) ||
                !Number(v.substr(slash + 1), options.shards) || options.shards < 1 || options.shard < 1 ||
                options.shard > options.shards)
                return Fail("--shard needs K/N with 1 <= K <= N");
        } else {
            return Fail("unknown option '" + std::string(arg) + "'");
        }
    }
    if (options.merge && options.mergeDirs.empty()) return Fail("merge needs at least one folder");
    return SimOutcome::Run;
}

}  // namespace Vosk::Sim
