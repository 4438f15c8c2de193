/*
 * Runs a range of seeded fights as child processes and turns each one's JSON report into a
 * FightRow. Play() fills the free worker slots, waits for whichever child ends first, reads that
 * child's report and hands the row to the caller, so rows arrive in order of finishing, not of
 * seed. Each fight works in a folder named after its seed under the output folder's "work". After
 * a failure no new fight starts, but those already running are still collected.
 */
#include "FightPool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace Vosk::Sim {
namespace {
namespace fs = std::filesystem;

struct Running {
    std::uint64_t seed;
    std::string folder;
};

// Its messages go to `errors`, so a fight that gives no result can say why.
pid_t Spawn(const std::vector<std::string>& args, const std::string& errors) {
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, which outlive the exec. The array is built
    // before the fork, so the child has only system calls left to make.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int devNull = ::open("/dev/null", O_WRONLY);
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (devNull >= 0) ::dup2(devNull, STDOUT_FILENO);
    if (errorFile >= 0) ::dup2(errorFile, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// The worker's own last message, the one that says what went wrong.
std::string LastError(const std::string& errors) {
    std::ifstream in(errors);
    std::string line, last;
    while (std::getline(in, line)) {
        // Tests for the prefix, not for the text anywhere in the line; later matches replace
        // earlier ones.
        if (line.rfind("wallrush: ", 0) == 0) last = line;
    }
    return last.empty() ? "" : ": " + last;
}
}  // namespace

FightPool::FightPool(std::string wallrush, const SimOptions& options)
    : _wallrush(std::move(wallrush)), _options(options) {}

std::vector<std::string> FightPool::Arguments(std::uint64_t seed, const std::string& folder) const {
    return {_wallrush, "--headless", "--fight", "--quit-after-fight", "--arena", std::to_string(_options.arena),
            "--seed", std::to_string(seed), "--bot", _options.bot, "--max-time", std::to_string(_options.maxFightTime), "--data-dir", folder + "/data",
            "--report", folder + "/report.json"};
}

bool FightPool::Play(long first, long last, const std::function<void(const FightRow&)>& done, std::string& error) {
    const fs::path work = fs::path(_options.out) / "work";
    std::map<pid_t, Running> running;
    long next = first;
    bool ok = true;
    while (!running.empty() || (ok && next < last)) {
        while (ok && next < last && static_cast<int>(running.size()) < _options.jobs) {
            // The seed depends on the index alone, so shards with disjoint ranges play disjoint
            // seeds: base seed 1 and index 25 give seed 26.
            const std::uint64_t seed = _options.seed + static_cast<std::uint64_t>(next++);
            const std::string folder = (work / std::to_string(seed)).string();
            std::error_code ec;
            // Clears what an earlier run left here, or its old report could be taken for this
            // fight's.
            fs::remove_all(folder, ec);
            fs::create_directories(folder, ec);
            const pid_t pid = Spawn(Arguments(seed, folder), folder + "/errors.txt");
            if (pid < 0) {
                error = "cannot start a worker";
                ok = false;
                break;
            }
            running[pid] = {seed, folder};
        }
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) break;
        const auto it = running.find(pid);
        // waitpid(-1) reaps any child of this process, also one that this pool did not start.
        if (it == running.end()) continue;
        const Running fight = it->second;
        running.erase(it);
        std::ifstream in(fight.folder + "/report.json");
        // Without exceptions, a missing or broken report parses to a discarded value, which
        // FromReport() refuses.
        const auto report = nlohmann::json::parse(in, nullptr, false);
        const auto row = FightRow::FromReport(report, fight.seed, _options.arena);
        if (!row || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // Only the first failure sets the message. A worker killed by a signal is shown as 128
            // plus its number, so signal 9 reads as 137. The `continue` below leaves the failed
            // fight's folder in place.
            if (ok) error = "the fight of seed " + std::to_string(fight.seed) + " gave no result (" + _wallrush + " exit " +
                            std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) + ")" +
                            LastError(fight.folder + "/errors.txt");
            ok = false;
            continue;
        }
        std::error_code ec;
        fs::remove_all(fight.folder, ec);
        done(*row);
    }
    std::error_code ec;
    // Removes the folder only if it is empty.
    if (ok) fs::remove(work, ec);
    return ok;
}

}  // namespace Vosk::Sim
