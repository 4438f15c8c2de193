#include "Plots.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "Summary.h"

namespace Vosk::Sim {
namespace {
constexpr double LENGTH_BIN = 10.0;  // seconds

// The gnuplot program; the folder is passed as a variable, never spliced into the text.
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
plot dir."/fights.csv" every ::1 using (floor($4/bin)*bin+bin/2):(1.0) smooth frequency with boxes title "fights"
)gp";
}  // namespace

bool DrawPlots(const std::vector<FightRow>& rows, const std::string& folder, std::string& error) {
    std::map<int, std::vector<FightRow>> byArena;
    for (const FightRow& row : rows) byArena[row.arena].push_back(row);
    {
        std::ofstream rates(folder + "/winrate.csv");
        for (const auto& [arena, fights] : byArena) {
            const auto summary = Summarize(fights);
            rates << arena << "," << summary["winRate"].get<double>() << "," << summary["winRate95"][0].get<double>()
                  << "," << summary["winRate95"][1].get<double>() << "\n";
        }
        std::ofstream script(folder + "/plots.gp");
        script << SCRIPT;
    }
    const std::string dirVar = "dir='" + folder + "'";
    const std::string binVar = "bin=" + std::to_string(LENGTH_BIN);
    if (folder.find('\'') != std::string::npos) {
        error = "no plots: the output folder's name holds a quote";
        return false;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string script = folder + "/plots.gp";
        ::execlp("gnuplot", "gnuplot", "-e", dirVar.c_str(), "-e", binVar.c_str(), script.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = WIFEXITED(status) && WEXITSTATUS(status) == 127
                    ? "no plots: gnuplot is not installed (scripts/install-deps installs gnuplot-nox)"
                    : "no plots: gnuplot failed";
        return false;
    }
    return true;
}

}  // namespace Vosk::Sim
