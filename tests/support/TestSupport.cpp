/*
 * Gives the tests temporary folders, file helpers, a shell runner and a way to play the real game
 * binary as a child process. RunWallrush puts the report, script and data folder inside a TempDir,
 * quotes everything into one shell command, runs it through RunCommand and parses the report the
 * game leaves behind; IsLocked then searches that report. A listener registered at start-up resets
 * the process-wide log and clock before each case, so no test has to ask for it.
 */
#include "support/TestSupport.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "vosk/engine/Log.h"
#include "vosk/engine/Time.h"

namespace Vosk::Tests {
namespace {

// CI gives every case a process of its own; run one after another in one
// process, each case must still start with an empty log, as many read back
// exactly what they made the game say, and with the clock at its start, as a
// case that slows time down would slow every later one.
class FreshLogAndClockForEveryCase : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Engine::Log::Clear();
        Engine::Time::Reset();
    }
};

// The initialiser runs at start-up for its side effect alone; the listener list takes ownership of
// the new object.
[[maybe_unused]] const bool freshLogAndClockForEveryCase = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLogAndClockForEveryCase);
    return true;
}();

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wallrush-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void DropFileAccessOverride() {
    // Taking the capabilities out of the bounding set keeps a program started later by root from
    // getting them back on exec; capset below drops them from this process itself.
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    const unsigned mask = ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    data[0].effective &= mask;
    data[0].permitted &= mask;
    data[0].inheritable &= mask;
    ::syscall(SYS_capset, &header, data);
}

void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

void WriteCompletedTutorial(const TempDir& dir) {
    WriteFile(dir.File("data/saveData/tutorialService.txt"), "{\n  \"TutorialCompleted\": true\n}");
}

}  // namespace Vosk::Tests

#include <array>
#include <cstdio>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace Vosk::Tests {
namespace {
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    // A quote cannot be escaped inside single quotes, so it's becomes 'it'\''s': close, escaped
    // quote, reopen.
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}  // namespace

std::string RunCommand(const std::string& command, int* exitCode) {
    std::string output;
    int status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
        status = ::pclose(pipe);
    }
    // A failed popen or pclose and a death by signal all read as -1, which no real exit status (0
    // to 255) can be.
    if (exitCode) *exitCode = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

GameRun RunWallrush(const TempDir& dir, const std::vector<std::string>& args, const std::string& script) {
    GameRun run;
    const std::string reportPath = dir.File("report.json");
    // A report left by an earlier run in the same folder would otherwise pass for this run's when
    // the game dies before writing one.
    std::filesystem::remove(reportPath);
    std::string command = Quote(WALLRUSH_BINARY) + " --headless --data-dir " + Quote(dir.File("data")) +
                          " --report " + Quote(reportPath);
    if (!script.empty()) {
        WriteFile(dir.File("scenario.txt"), script);
        command += " --script " + Quote(dir.File("scenario.txt"));
    }
    for (const auto& arg : args) command += " " + Quote(arg);
    command += " 2>&1";
    run.output = RunCommand(command, &run.exitCode);
    if (std::filesystem::exists(reportPath)) run.report = nlohmann::ordered_json::parse(ReadFile(reportPath));
    return run;
}

bool IsLocked(const GameRun& run, int id) {
    for (const auto& card : run.report["cards"]["all"]) {
        if (card["id"] == id) return card["isLocked"];
    }
    ADD_FAILURE() << "no card " << id;
    return true;
}

}  // namespace Vosk::Tests
