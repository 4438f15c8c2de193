/*
 * Writes the rows' figures as CSV files, writes a gnuplot script beside them and runs gnuplot on
 * it to make the PNGs. DrawPlots() groups the rows by arena in a sorted map, and the three writers
 * go through that same map. The script finds an arena's block by its position, so the lists of
 * arenas passed to gnuplot must follow the order in which the blocks were written. The figures
 * come from SummarizeArena(), so the plots agree with the summary.
 */
#include "Plots.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "Summary.h"

namespace Vosk::Sim {
namespace {
// Also handed to the script as `bin`, which sets the width of the boxes.
constexpr double LENGTH_BIN = 10.0;  // seconds
// The least number of fights behind a point of the wall curve, however small the run.
constexpr std::size_t MIN_WALL_FIGHTS = 3;

using ByArena = std::map<int, std::vector<FightRow>>;

// The gnuplot program; the folder and the arena list are passed as variables, never
// spliced into the text. Data files hold one block per arena, in the order of `arenas`.
constexpr const char* SCRIPT = R"gp(set terminal pngcairo size 800,500 font ",11"
set datafile separator ","
set style fill solid 0.6 border -1
set grid ytics

set output dir."/winrate.png"
set title "Player win rate per arena (95 % interval)"
set xlabel "arena"
set ylabel "win rate"
set yrange [0:1]
set boxwidth 0.5
set xtics 1
plot dir."/winrate.csv" using 1:2 with boxes title "win rate", \
     "" using 1:2:3:4 with yerrorbars lc rgb "black" pt 0 title "95 %"

set output dir."/lengths.png"
set title "Fight length"
set xlabel "seconds"
set ylabel "fights"
set autoscale y
set yrange [0:*]
set xtics autofreq
set boxwidth bin*0.9
# Boxes of several arenas would hide each other: then one outline each.
if (words(arenas) == 1) {
    plot dir."/lengths.csv" index 0 using 1:2 with boxes lc word(arenas, 1)+1 title "arena ".word(arenas, 1)
} else {
    plot for [i=1:words(arenas)] dir."/lengths.csv" index (i-1) using 1:2 with histeps lw 2 \
         lc word(arenas, i)+1 title "arena ".word(arenas, i)
}

set output dir."/wallscore.png"
set xlabel "seconds of fight"
set ylabel "wall score (1: the player's winning line)"
set yrange [0:1]
set xrange [0:180]
set xtics 15
set key outside right top
# The spread is drawn for one or two arenas; more bands would cover each other.
if (words(walls) <= 2) {
    set title "Wall score of the undecided fights (5 % or more): mean, 10th-90th percentile"
    plot 0.5 with lines dt 2 lc rgb "gray" title "even", \
         for [i=1:words(walls)] dir."/wallscore.csv" index (i-1) using 1:3:4 with filledcurves \
             fs transparent solid 0.2 noborder lc word(walls, i)+1 notitle, \
         for [i=1:words(walls)] dir."/wallscore.csv" index (i-1) using 1:2 with linespoints lw 2 pt 7 \
             lc word(walls, i)+1 title "arena ".word(walls, i)
} else {
    set title "Wall score of the undecided fights (5 % or more): mean"
    plot 0.5 with lines dt 2 lc rgb "gray" title "even", \
         for [i=1:words(walls)] dir."/wallscore.csv" index (i-1) using 1:2 with linespoints lw 2 pt 7 \
             lc word(walls, i)+1 title "arena ".word(walls, i)
}
)gp";

// One line per arena: number, rate, lower and upper bound, the column order that yerrorbars reads.
void WriteWinRates(const ByArena& byArena, const std::string& folder) {
    std::ofstream rates(folder + "/winrate.csv");
    for (const auto& [arena, fights] : byArena) {
        const auto summary = SummarizeArena(fights);
        rates << arena << "," << summary["winRate"].get<double>() << "," << summary["winRate95"][0].get<double>() << ","
              << summary["winRate95"][1].get<double>() << "\n";
    }
}

void WriteLengths(const ByArena& byArena, const std::string& folder) {
    std::ofstream lengths(folder + "/lengths.csv");
    for (const auto& [arena, fights] : byArena) {
        std::map<long, int> bins;
        // Bins are keyed by their index and plotted at their middle: 47.3 s falls in bin 4, drawn
        // at 45. Bins without fights are not written.
        for (const FightRow& row : fights) ++bins[static_cast<long>(std::floor(row.length / LENGTH_BIN))];
        for (const auto& [bin, count] : bins) lengths << (static_cast<double>(bin) + 0.5) * LENGTH_BIN << "," << count << "\n";
        // Two blank lines end a block for gnuplot's `index`. They are written for each arena, so
        // block i belongs to word i+1 of `arenas`.
        lengths << "\n\n";
    }
}

// A point stands for enough of the arena's fights to mean something: the few that last
// longest would draw a line that jumps with each of them. Only arenas with such a point get
// a curve; the list of them is returned.
std::string WriteWallScores(const ByArena& byArena, const std::string& folder) {
    std::ofstream walls(folder + "/wallscore.csv");
    std::string drawn;
    for (const auto& [arena, fights] : byArena) {
        // A copy, not a reference: the summary it is taken from is a temporary that is gone after
        // this line.
        const auto over = SummarizeArena(fights)["wallScore"]["over"];
        // A twentieth of the arena's fights, but at least three: 200 fights ask for 10, while 40
        // would ask for 2 and get 3.
        const auto enough = std::max<std::size_t>(MIN_WALL_FIGHTS, fights.size() / 20);
        bool any = false;
        for (const auto& point : over) {
            // This also skips times with no undecided fight, whose mean and percentiles are null
            // and would make get<double>() throw.
            if (point["fights"].get<std::size_t>() < enough) continue;
            walls << point["time"].get<double>() << "," << point["mean"].get<double>() << ","
                  << point["p10"].get<double>() << "," << point["p90"].get<double>() << "\n";
            any = true;
        }
        // An arena without a point gets no block and no place in the list, so the words of `walls`
        // and the blocks stay aligned.
        if (!any) continue;
        walls << "\n\n";
        drawn += (drawn.empty() ? "" : " ") + std::to_string(arena);
    }
    return drawn;
}
}  // namespace

bool DrawPlots(const std::vector<FightRow>& rows, const std::string& folder, std::string& error) {
    ByArena byArena;
    for (const FightRow& row : rows) byArena[row.arena].push_back(row);
    std::string arenas;
    for (const auto& entry : byArena) arenas += (arenas.empty() ? "" : " ") + std::to_string(entry.first);
    WriteWinRates(byArena, folder);
    WriteLengths(byArena, folder);
    const std::string walls = WriteWallScores(byArena, folder);
    {
        // The scope closes the script, and so flushes it, before gnuplot opens it. The writers
        // above close their files the same way when they return.
        std::ofstream script(folder + "/plots.gp");
        script << SCRIPT;
    }
    // The folder goes into a single-quoted gnuplot string, which a quote would end early. The
    // check comes after the writing, so the numbers are there even when the plots are not.
    if (folder.find('\'') != std::string::npos) {
        error = "no plots: the output folder's name holds a quote";
        return false;
    }
    // Each of these is a gnuplot assignment run through -e before the script. No shell takes part,
    // so spaces in the folder's name need no escaping.
    const std::string dirVar = "dir='" + folder + "'";
    const std::string binVar = "bin=" + std::to_string(LENGTH_BIN);
    const std::string arenasVar = "arenas='" + arenas + "'";
    const std::string wallsVar = "walls='" + walls + "'";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string script = folder + "/plots.gp";
        ::execlp("gnuplot", "gnuplot", "-e", dirVar.c_str(), "-e", binVar.c_str(), "-e", arenasVar.c_str(), "-e",
                 wallsVar.c_str(), script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Starts at 0 so that the macros below read a defined value when fork() or waitpid() fails;
    // that case then reports "gnuplot failed".
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // 127 is what the child exits with when execlp() returns, which it does only if the
        // program could not be started.
        error = WIFEXITED(status) && WEXITSTATUS(status) == 127
                    ? "no plots: gnuplot is not installed (scripts/install-deps installs gnuplot-nox)"
                    : "no plots: gnuplot failed";
        return false;
    }
    return true;
}

}  // namespace Vosk::Sim
