/*
 * Exercises saving and loading of a small record, Sample, against real files. Each test points the
 * persistent data path at its own temporary folder, calls Load or Save, then inspects the files
 * left on disk and the lines collected in Log. Together they fix the failure rules: a missing save
 * gives fresh values silently, corrupt content is moved aside with a warning, an unreadable entry
 * is left in place, and a failed write keeps the old file.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "data-persistence/DataPersistence.h"
#include "data-persistence/JsonFields.h"
#include "data-persistence/SaveData.h"
#include "data-persistence/SaveFiles.h"
#include "support/TestSupport.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Log.h"

using namespace Vosk::DataPersistence::Runtime;
using Vosk::Engine::Files;
using Vosk::Engine::Log;
using Vosk::Engine::LogLevel;
using Vosk::Tests::DropFileAccessOverride;
using Vosk::Tests::ReadFile;
using Vosk::Tests::TempDir;
using Vosk::Tests::WriteFile;

namespace {
class Sample : public SaveData<Sample> {
public:
    int number = 7;
    float ratio = 0.5f;
    std::optional<std::string> name;

    void Write(nlohmann::ordered_json& json) const override {
        json["number"] = number;
        json["ratio"] = ratio;
        json["name"] = JsonFields::ToJson(name);
    }
    bool Read(const nlohmann::ordered_json& json, std::string& error) override {
        JsonFields fields(json, error);
        // A missing key counts as success and leaves the field alone. The chain stops at the first
        // field that fails, so later fields are not read.
        return fields.Read("number", number) && fields.Read("ratio", ratio) && fields.Read("name", name);
    }

protected:
    std::string SaveFile() const override { return "sample"; }
};

class DataPersistenceTest : public testing::Test {
protected:
    void SetUp() override {
        Files::SetPersistentDataPath(dir.Path());
        // The lines are still collected in Log::Lines(), which the tests read.
        Log::SetEcho(false);
    }
    std::string SavePath(const std::string& name = "sample.txt") const { return dir.File("saveData/" + name); }

    TempDir dir;
};
}  // namespace

TEST_F(DataPersistenceTest, FilePathIsTheFileInTheFolderOfThePersistentDataFolder) {
    EXPECT_EQ(DataPersistence<Sample>::GetFilePath("saveData", "sample"), SavePath());
    EXPECT_EQ(DataPersistence<Sample>::GetFilePath("saveData"), dir.File("saveData"));
}

TEST_F(DataPersistenceTest, WithoutFolderOrFileLoadGivesTheFreshRecordSilently) {
    EXPECT_EQ(Sample().Load().number, 7);
    std::filesystem::create_directory(dir.File("saveData"));
    EXPECT_EQ(Sample().Load().number, 7);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(DataPersistenceTest, FirstSaveCreatesTheFolderAndLoadReadsTheRecordBack) {
    Sample record;
    record.number = -3;
    record.ratio = 0.1f;
    record.name = "Ann";
    record.Save();
    // Keys keep the order of Write because the JSON type is the ordered one. The ratio must be
    // written with float precision: 0.1f widened to double would print as 0.10000000149011612.
    EXPECT_EQ(ReadFile(SavePath()), "{\n    \"number\": -3,\n    \"ratio\": 0.1,\n    \"name\": \"Ann\"\n}");

    const Sample loaded = Sample().Load();
    EXPECT_EQ(loaded.number, -3);
    EXPECT_EQ(loaded.ratio, 0.1f);
    EXPECT_EQ(loaded.name, "Ann");
}

TEST_F(DataPersistenceTest, UnknownKeysAreIgnoredAndMissingKeysKeepTheFreshValues) {
    // A whole number is accepted for the float field, and the unknown key holds nested values to
    // show that they are skipped too.
    WriteFile(SavePath(), "{\"ratio\": 2, \"extra\": [1, {\"x\": null}]}");
    const Sample loaded = Sample().Load();
    EXPECT_EQ(loaded.number, 7);
    EXPECT_EQ(loaded.ratio, 2.0f);
    EXPECT_EQ(loaded.name, std::nullopt);
}

namespace {
struct CorruptCase {
    const char* name;
    const char* text;
};
std::ostream& operator<<(std::ostream& out, const CorruptCase& c) { return out << c.name; }

class CorruptFiles : public DataPersistenceTest, public testing::WithParamInterface<CorruptCase> {};
}  // namespace

TEST_P(CorruptFiles, AreKeptAsideAndTheFreshRecordIsUsed) {
    WriteFile(SavePath(), GetParam().text);
    const Sample loaded = Sample().Load();

    EXPECT_EQ(loaded.number, 7);
    // The file is moved, not copied, so its bytes survive under the new name and the next save
    // finds the place free.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(ReadFile(SavePath("sample.txt.corrupt")), GetParam().text);
    ASSERT_EQ(Log::Lines().size(), 1u);
    const auto& line = Log::Lines()[0];
    EXPECT_EQ(line.level, LogLevel::Warning);
    // The trailing space matters: the path of the set-aside file begins with the same text, so
    // without it that path alone would satisfy this check.
    EXPECT_NE(line.text.find(SavePath() + " "), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(SavePath("sample.txt.corrupt")), std::string::npos) << line.text;
}

// An empty file counts as corrupt, unlike a missing one. A value that does not fit is refused
// instead of bent: 1.5 is not cut to 1, and 1e999 is past the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(DataPersistence, CorruptFiles,
                         testing::Values(CorruptCase{"SyntaxError", "{\"number\": 1"},
                                         CorruptCase{"Empty", ""},
                                         CorruptCase{"NotAnObject", "[1, 2]"},
                                         CorruptCase{"WrongTypeForAKnownKey", "{\"number\": \"seven\"}"},
                                         CorruptCase{"FractionForAWholeNumber", "{\"number\": 1.5}"},
                                         CorruptCase{"NumberBeyondDouble", "{\"ratio\": 1e999}"}),
                         [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

TEST_F(DataPersistenceTest, SetAsideTakesTheNextFreeNumber) {
    // Both the plain name and number 1 are taken, so the garbage goes to number 2 and neither
    // older copy is replaced.
    WriteFile(SavePath("sample.txt.corrupt"), "older");
    WriteFile(SavePath("sample.txt.corrupt.1"), "old");
    WriteFile(SavePath(), "garbage");
    Sample().Load();
    EXPECT_EQ(ReadFile(SavePath("sample.txt.corrupt")), "older");
    EXPECT_EQ(ReadFile(SavePath("sample.txt.corrupt.2")), "garbage");

    Sample().Save();  // the next write no longer touches what the player had
    EXPECT_EQ(ReadFile(SavePath("sample.txt.corrupt.2")), "garbage");
}

TEST_F(DataPersistenceTest, FailedWriteLogsTwoErrorsAndKeepsTheRecord) {
    // A plain file where the folder belongs means that neither the folder nor a file inside it can
    // be created.
    WriteFile(dir.File("saveData"), "a file where the folder should be");
    Sample record;
    record.number = 12;
    EXPECT_NO_THROW(record.Save());

    EXPECT_EQ(record.number, 12);
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(Log::Lines()[0].text, "Failed to save data to: " + SavePath());
    EXPECT_EQ(Log::Lines()[1].level, LogLevel::Error);
    // rfind with position 0 tests that the text starts with "Error "; the size check then asks for
    // some detail after it.
    EXPECT_EQ(Log::Lines()[1].text.rfind("Error ", 0), 0u);
    EXPECT_GT(Log::Lines()[1].text.size(), std::string("Error ").size());
    EXPECT_EQ(Sample().Load().number, 7) << "a folder that is a file reads as no save";
}

namespace {
// Files may not grow past `bytes` while it lives: a write beyond fails as on a
// full disk, instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // By default SIGXFSZ ends the process. While it is ignored, a write past the limit returns
        // an error that the saving code can handle.
        _savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before giving the signal its old handler back, so no write in between can
    // hit the limit with the default action in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedSignal);
    }
    // A copy would restore the limit and the handler a second time, possibly while another
    // instance still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_savedSignal)(int) = nullptr;
};

// Counts entries of every kind directly in the folder, so a leftover temporary shows up whatever
// its name.
int EntriesIn(const std::string& folder) {
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
    return entries;
}
}  // namespace

// A write must build the new file beside the old one and swap it in: the old
// file itself is never opened for writing, so a reader holding it (here a
// second name of it) still sees the whole old record.
TEST_F(DataPersistenceTest, AWriteReplacesTheFileAndNeverRewritesTheOldOneInPlace) {
    Sample record;
    record.number = 1;
    record.Save();
    const std::string old = ReadFile(SavePath());
    std::filesystem::create_hard_link(SavePath(), dir.File("held.txt"));

    record.number = 2;
    record.Save();
    EXPECT_EQ(ReadFile(dir.File("held.txt")), old);
    EXPECT_EQ(Sample().Load().number, 2);
}

TEST_F(DataPersistenceTest, AWriteThatFailsMidwayLeavesTheOldFileWholeAndNoTemporary) {
    Sample record;
    record.number = 1;
    record.Save();
    const std::string old = ReadFile(SavePath());

    // Makes the new record far longer than the limit of half the old file, so the write fails
    // after it has begun and not when the file is opened.
    record.name = std::string(4096, 'x');
    {
        // The limit holds for the whole process, so the inner block ends it before the checks run.
        const FileSizeLimit limit(old.size() / 2);
        record.Save();
    }
    EXPECT_EQ(ReadFile(SavePath()), old);
    // The single entry is the old save itself.
    EXPECT_EQ(EntriesIn(dir.File("saveData")), 1);
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0].text, "Failed to save data to: " + SavePath());
}

namespace {
// Something in a save's place that exists but cannot be read as a file, and
// how to tell afterwards that it is still exactly what it was.
struct UnreadableCase {
    const char* name;
    void (*make)(const std::string& path);
    bool (*unchanged)(const std::string& path);
};
std::ostream& operator<<(std::ostream& out, const UnreadableCase& c) { return out << c.name; }

// A valid record whose number differs from the fresh 7, so a load that did get through to it would
// show 41.
constexpr const char* KEPT_TEXT = "{\"number\": 41}";

// Gives the owner access again first, since the case left the file with no permissions. It
// therefore changes the file's mode and belongs after the other checks on access.
bool IsKeptText(const std::string& path) {
    ::chmod(path.c_str(), 0600);
    return ReadFile(path) == KEPT_TEXT;
}

// Each entry pairs a maker with a check that does not depend on opening the path as a save. The
// folder has something inside to show that its content survives, and is_symlink looks at the link
// itself, which a loop cannot resolve.
const UnreadableCase UNREADABLE_CASES[] = {
    {"NoPermission",
     [](const std::string& path) {
         WriteFile(path, KEPT_TEXT);
         ::chmod(path.c_str(), 0);
         // Mode 0 alone does not keep out a process running as root, so the case also needs this
         // to be unreadable.
         DropFileAccessOverride();
     },
     IsKeptText},
    {"Folder",
     [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); },
     [](const std::string& path) { return std::filesystem::is_directory(path + "/inside"); }},
    // A pipe nobody writes to: opening it for reading would wait forever.
    {"Pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
     [](const std::string& path) { return std::filesystem::is_fifo(path); }},
    {"SymlinkLoop", [](const std::string& path) { std::filesystem::create_symlink(path, path); },
     [](const std::string& path) { return std::filesystem::is_symlink(path); }},
};

class UnreadableFiles : public DataPersistenceTest, public testing::WithParamInterface<UnreadableCase> {};
}  // namespace

TEST_P(UnreadableFiles, AreKeptAndNotWrittenOverWhileTheRecordWorksInMemory) {
    std::filesystem::create_directories(dir.File("saveData"));
    GetParam().make(SavePath());

    Sample record = Sample().Load();
    EXPECT_EQ(record.number, 7);
    record.number = 8;
    record.Save();
    // Saving twice shows that the refusal lasts. The load and both saves together may log only one
    // line, so the player's log is not flooded.
    record.Save();

    EXPECT_EQ(record.number, 8);
    EXPECT_TRUE(GetParam().unchanged(SavePath()));
    EXPECT_EQ(EntriesIn(dir.File("saveData")), 1) << "neither moved aside nor a temporary left";
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(Log::Lines()[0].text.find(SavePath() + " "), std::string::npos) << Log::Lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(DataPersistence, UnreadableFiles, testing::ValuesIn(UNREADABLE_CASES),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST_F(DataPersistenceTest, StartUpRemovesTheTemporariesOfInterruptedWritesOnly) {
    // Names ending in .txt.tmp and digits are to go, even where the save itself does not exist, as
    // with other.txt. A file merely called notes.tmp does not fit that form and stays.
    for (const char* name : {"sample.txt", "sample.txt.tmp4242", "other.txt.tmp7", "sample.txt.corrupt", "notes.tmp"}) {
        WriteFile(SavePath(name), "x");
    }
    SaveFiles::RemoveLeftoverTemporaries();
    std::set<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.File("saveData"))) left.insert(e.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"sample.txt", "sample.txt.corrupt", "notes.tmp"}));
}
