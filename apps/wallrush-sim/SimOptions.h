#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Vosk::Sim {

// The command line: a run of fights, or the merge of runs already made.
struct SimOptions {
    bool merge = false;
    std::vector<std::string> mergeDirs;
    long fights = 100;
    int arena = 0;
    std::string bot = "greedy";
    int jobs = 1;
    std::uint64_t seed = 1;
    std::string out = "sim-out";
    long shard = 1;  // this run is shard `shard` of `shards`
    long shards = 1;
    double maxFightTime = 600;

    // The fights of this shard: indices [first, last) of the whole run, seed + index each.
    long FirstFight() const { return (shard - 1) * fights / shards; }
    long LastFight() const { return shard * fights / shards; }
};

enum class SimOutcome { Run, ExitOk, ExitError };
SimOutcome ParseSimOptions(int argc, char** argv, SimOptions& options);

}  // namespace Vosk::Sim
