/*
 * Plays a range of fights, or merges the result folders of earlier runs, and writes the rows, a
 * summary and plots to one output folder. Both ways gather their rows in one vector and end in
 * WriteResults. The exit code is 0 when the results are written, 1 when playing failed, and 2 for
 * bad options, input that cannot be merged or output that cannot be written.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FightPool.h"
#include "FightRow.h"
#include "Plots.h"
#include "Progress.h"
#include "SimOptions.h"
#include "Summary.h"

namespace {
namespace fs = std::filesystem;
using Vosk::Sim::FightRow;

// The game binary installed or built beside this one.
std::string FindWallrush() {
    std::error_code ec;
    const auto exe = fs::read_symlink("/proc/self/exe", ec);
    // Where the link cannot be read, the bare name is returned with no folder in front.
    return ec ? std::string("wallrush") : (exe.parent_path() / "wallrush").string();
}

// A fight is its arena and seed: runs of different arenas may share seeds.
using FightKey = std::pair<int, std::uint64_t>;

// Appends one folder's rows to those read before. The same owner map must go through all calls, as
// it remembers which folder brought each fight. On failure the rows read so far stay in both
// containers, so the caller has to give up the merge.
bool ReadRows(const std::string& folder, std::vector<FightRow>& rows, std::map<FightKey, std::string>& owner,
              std::string& error) {
    const std::string path = folder + "/fights.csv";
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        if (++number == 1) {
            if (line != FightRow::CsvHeader()) {
                error = path + " is not a wallrush-sim fights file";
                return false;
            }
            continue;
        }
        const auto row = FightRow::FromCsv(line);
        if (!row) {
            error = path + " line " + std::to_string(number) + " is malformed";
            return false;
        }
        // Overlapping shards would count a fight twice.
        if (const auto [it, fresh] = owner.emplace(FightKey{row->arena, row->seed}, folder); !fresh) {
            error = "seed " + std::to_string(row->seed) + " of arena " + std::to_string(row->arena) + " is in both " +
                    it->second + " and " + folder;
            return false;
        }
        rows.push_back(*row);
    }
    return true;
}

int WriteResults(std::vector<FightRow> rows, const std::string& out) {
    // Merged rows arrive in the order the folders were named; sorting comes before everything that
    // reads them.
    std::sort(rows.begin(), rows.end(), Vosk::Sim::FightRow::InRunOrder);
    std::error_code ec;
    // A failure here shows when the streams below cannot open their files.
    fs::create_directories(out, ec);
    const auto summary = Vosk::Sim::Summarize(rows);
    {
        // The enclosing block closes both files before the plots are drawn.
        std::ofstream csv(out + "/fights.csv");
        csv << FightRow::CsvHeader() << "\n";
        for (const FightRow& row : rows) csv << row.Csv() << "\n";
        std::ofstream json(out + "/summary.json");
        json << summary.dump(2) << "\n";
        if (!csv || !json) {
            std::fprintf(stderr, "wallrush-sim: cannot write the results to %s\n", out.c_str());
            return 2;
        }
    }
    std::string error;
    // Missing plots cost only a message: the rows and summary are already written, so the run
    // still counts as done.
    if (!Vosk::Sim::DrawPlots(rows, out, error)) std::fprintf(stderr, "wallrush-sim: %s\n", error.c_str());
    std::printf("%s\n", summary.dump(2).c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    Vosk::Sim::SimOptions options;
    switch (Vosk::Sim::ParseSimOptions(argc, argv, options)) {
        case Vosk::Sim::SimOutcome::ExitOk: return 0;
        case Vosk::Sim::SimOutcome::ExitError: return 2;
        case Vosk::Sim::SimOutcome::Run: break;
    }
    std::vector<FightRow> rows;
    std::string error;
    if (options.merge) {
        std::map<FightKey, std::string> owner;
        for (const std::string& folder : options.mergeDirs) {
            if (!ReadRows(folder, rows, owner, error)) {
                std::fprintf(stderr, "wallrush-sim: %s\n", error.c_str());
                return 2;
            }
        }
        return WriteResults(std::move(rows), options.out);
    }
    const long first = options.FirstFight();
    const long last = options.LastFight();
    Vosk::Sim::Progress progress(last - first, stderr);
    Vosk::Sim::FightPool pool(FindWallrush(), options);
    // The callback takes no lock, so it relies on Play never running it on two threads at once.
    const bool played = pool.Play(first, last, [&](const FightRow& row) {
        rows.push_back(row);
        progress.Done(static_cast<long>(rows.size()));
    }, error);
    progress.Finish();
    // A failed run writes no results, even if some fights were played.
    if (!played) {
        std::fprintf(stderr, "wallrush-sim: %s\n", error.c_str());
        return 1;
    }
    return WriteResults(std::move(rows), options.out);
}
