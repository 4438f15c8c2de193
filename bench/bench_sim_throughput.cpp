/*
 * Runs the wallrush program as a child process once per iteration and times it from fork to exit,
 * removal of its data included. The benchmark plays seeds from 1 upwards in a scratch folder named
 * after its own process id, stops with an error at the first fight that fails, and then removes
 * the folder.
 */
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// What wallrush-sim pays for each fight on one core: a whole `wallrush --headless` process,
// start-up, a greedy bot's fight to its result and the report, one seed after another.
// The rate counter is fights per second per core.
namespace {
namespace fs = std::filesystem;

// From /build/bench/x this gives /build/apps/wallrush. If the link can't be read, the result is
// the relative path apps/wallrush.
std::string Wallrush() {
    std::error_code ec;
    return (fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "apps" / "wallrush").string();
}

bool PlayFight(const std::string& wallrush, unsigned seed, const std::string& folder) {
    const std::string seedText = std::to_string(seed);
    const std::string data = folder + "/data-" + seedText;
    const std::string report = folder + "/report.json";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::freopen("/dev/null", "w", stdout);
        ::freopen("/dev/null", "w", stderr);
        ::execl(wallrush.c_str(), wallrush.c_str(), "--headless", "--fight", "--quit-after-fight", "--bot", "greedy",
                "--max-time", "600", "--seed", seedText.c_str(), "--data-dir", data.c_str(), "--report",
                report.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::error_code ec;
    fs::remove_all(data, ec);
    // A failed fork can leave status at 0, which reads as success, so pid is tested too. A child
    // that couldn't start the program exits with 127.
    return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

static void BM_SimFightPerCore(benchmark::State& state) {
    const std::string wallrush = Wallrush();
    const fs::path folder = fs::temp_directory_path() / ("wallrush-bench-sim-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    unsigned seed = 1;
    for (auto _ : state) {
        if (!PlayFight(wallrush, seed++, folder.string())) {
            state.SkipWithError(("cannot play a fight with " + wallrush).c_str());
            break;
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    state.counters["fights_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The parent mostly waits, so its own CPU time would miss the child's work; wall time drives the
// rate.
BENCHMARK(BM_SimFightPerCore)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
