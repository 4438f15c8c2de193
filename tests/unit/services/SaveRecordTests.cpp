/*
 * Checks the save records against real files in a temporary folder: the text they write, what a
 * later Load makes of it, and what happens when the file is incomplete, wrong or cannot be
 * written. The setters write the whole record at once, so a test can change a value and compare
 * the file straight away. Load is called on a new record and returns the result, so values checked
 * that way come from disk and not from the record that wrote them. The file path and the log are
 * reached through static calls, and the fixture sets them up before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "services/Arenas/ArenaServiceSaveData.h"
#include "services/Audio/AudioServiceSaveData.h"
#include "services/Cards/CardServiceSaveData.h"
#include "services/Currencies/CurrencyServiceSaveData.h"
#include "services/Map/MapServiceSaveData.h"
#include "services/Tutorials/TutorialServiceSaveData.h"
#include "services/Unit/UnitServiceSaveData.h"
#include "services/User/UserServiceSaveData.h"
#include "support/TestSupport.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Log.h"

using namespace Vosk::Services::Runtime;
using Vosk::Arenas::Runtime::ArenaSaveData;
using Vosk::Cards::Runtime::CardSaveData;
using Vosk::Tests::ReadFile;
using Vosk::Tests::TempDir;
using Vosk::Tests::WriteFile;

namespace {
class SaveRecordTest : public testing::Test {
protected:
    void SetUp() override {
        // This has to come before the first save or load, since the records take no path
        // themselves and find their folder through this setting.
        Vosk::Engine::Files::SetPersistentDataPath(dir.Path());
        Vosk::Engine::Log::SetEcho(false);
    }
    std::string Saved(const std::string& file) const { return ReadFile(dir.File("saveData/" + file + ".txt")); }
    void Store(const std::string& file, const std::string& text) const {
        WriteFile(dir.File("saveData/" + file + ".txt"), text);
    }

    // GoogleTest makes a new fixture object for each test, so each one begins with its own folder
    // and no file from another test.
    TempDir dir;
};

// The record classes differ in type, so each case carries its save as a function, next to the bare
// file name and the complete expected text.
struct FreshCase {
    const char* file;
    std::function<void()> saveFresh;
    const char* text;
};
// GoogleTest prints parameters with this operator; without it a failing case would be shown as raw
// bytes instead of its file name.
std::ostream& operator<<(std::ostream& out, const FreshCase& c) { return out << c.file; }

// Combines the folder set-up and file helpers of the fixture with GetParam.
class FreshRecords : public SaveRecordTest, public testing::WithParamInterface<FreshCase> {};
}  // namespace

TEST_P(FreshRecords, WriteTheirDefaultsInTheFileFormat) {
    GetParam().saveFresh();
    // Comparing the complete text pins the key order, the four-space indentation and the lack of a
    // final newline, not just the values.
    EXPECT_EQ(Saved(GetParam().file), GetParam().text);
}

// An unset user name is written as null, not as an empty string, and a float zero as 0.0. The file
// name also becomes the test name, so it must be unique and hold only characters GoogleTest
// accepts there. The capitals in MapService and UnitService matter on file systems that tell case
// apart.
INSTANTIATE_TEST_SUITE_P(
    SaveRecords, FreshRecords,
    testing::Values(
        FreshCase{"arenaService", [] { ArenaServiceSaveData().Save(); },
                  "{\n    \"_arenaSaveData\": [],\n    \"_predefinedCounter\": 0\n}"},
        FreshCase{"audioService", [] { AudioServiceSaveData().Save(); },
                  "{\n    \"_isMusicOn\": true,\n    \"AreSoundsOn\": true,\n    \"AreVibrationsOn\": true\n}"},
        FreshCase{"cardService", [] { CardServiceSaveData().Save(); },
                  "{\n    \"_cards\": [],\n    \"_selectedCards\": []\n}"},
        FreshCase{"currencyService", [] { CurrencyServiceSaveData().Save(); },
                  "{\n    \"_gold\": 0,\n    \"_diamonds\": 0\n}"},
        FreshCase{"MapService", [] { MapServiceSaveData().Save(); }, "{\n    \"_test\": 0.0\n}"},
        FreshCase{"tutorialService", [] { TutorialServiceSaveData().Save(); },
                  "{\n    \"TutorialCompleted\": false\n}"},
        FreshCase{"UnitService", [] { UnitServiceSaveData().Save(); }, "{\n    \"_test\": 0.0\n}"},
        FreshCase{"userService", [] { UserServiceSaveData().Save(); },
                  "{\n    \"Username\": null,\n    \"IconIndex\": 0,\n    \"Trophies\": 0\n}"}),
    [](const testing::TestParamInfo<FreshCase>& info) { return std::string(info.param.file); });

TEST_F(SaveRecordTest, ArenaEntriesAreWrittenInOrderAndTheirWinsWriteThroughTheBoundSave) {
    ArenaServiceSaveData record;
    record.Add(std::make_shared<ArenaSaveData>(0, 0));
    record.Add(std::make_shared<ArenaSaveData>(4, 2));
    // The list is read-only but its entries are shared pointers, so the action is set on the
    // record's own entries. It captures the record by reference, so the record must outlive any
    // use of it.
    for (const auto& entry : record.AsReadOnly()) entry->Save = [&record] { record.Save(); };

    // Changing one entry writes the entire record: the file also holds entry 4 with its 2 wins.
    record.AsReadOnly()[0]->SetWins(3);
    EXPECT_EQ(Saved("arenaService"),
              "{\n"
              "    \"_arenaSaveData\": [\n"
              "        {\n"
              "            \"Id\": 0,\n"
              "            \"Wins\": 3\n"
              "        },\n"
              "        {\n"
              "            \"Id\": 4,\n"
              "            \"Wins\": 2\n"
              "        }\n"
              "    ],\n"
              "    \"_predefinedCounter\": 0\n"
              "}");

    record.SetPredefinedCounter(5);
    const ArenaServiceSaveData loaded = ArenaServiceSaveData().Load();
    ASSERT_EQ(loaded.AsReadOnly().size(), 2u);
    EXPECT_EQ(loaded.AsReadOnly()[1]->Id(), 4);
    EXPECT_EQ(loaded.AsReadOnly()[0]->Wins(), 3);
    EXPECT_EQ(loaded.PredefinedCounter(), 5);
    // A loaded entry has to be bound again before its changes can reach the file.
    EXPECT_FALSE(loaded.AsReadOnly()[0]->Save) << "the action is never stored";
    loaded.AsReadOnly()[0]->SetWins(1);  // unbound: stores only
    EXPECT_EQ(loaded.AsReadOnly()[0]->Wins(), 1);
}

TEST_F(SaveRecordTest, CardRecordsRoundTripAndAreFoundByPositionOrId) {
    CardServiceSaveData record;
    record.Add(std::make_shared<CardSaveData>(10, 1, false));
    record.Add(std::make_shared<CardSaveData>(20, 3, true));
    // The card id comes first, then the slot. The deck list was empty, so slot 0 is filled with -1
    // to make room, giving [-1, 20].
    record.SetSelected(20, 1);
    EXPECT_EQ(Saved("cardService"),
              "{\n"
              "    \"_cards\": [\n"
              "        {\n"
              "            \"id\": 10,\n"
              "            \"level\": 1,\n"
              "            \"isLocked\": false\n"
              "        },\n"
              "        {\n"
              "            \"id\": 20,\n"
              "            \"level\": 3,\n"
              "            \"isLocked\": true\n"
              "        }\n"
              "    ],\n"
              "    \"_selectedCards\": [\n"
              "        -1,\n"
              "        20\n"
              "    ]\n"
              "}");

    const CardServiceSaveData loaded = CardServiceSaveData().Load();
    EXPECT_EQ(loaded.CardCount(), 2);
    EXPECT_EQ(loaded.GetAtIndex(1)->level, 3);
    EXPECT_TRUE(loaded.GetAtIndex(1)->isLocked);
    // A position past the end gives null and an unknown id gives -1, so callers must test for both
    // before using the result.
    EXPECT_EQ(loaded.GetAtIndex(2), nullptr);
    EXPECT_EQ(loaded.GetIndexByCardId(20), 1);
    EXPECT_EQ(loaded.GetIndexByCardId(99), -1);
    EXPECT_EQ(loaded.GetSelectedAtIndex(0), -1);
    EXPECT_EQ(loaded.GetSelectedAtIndex(1), 20);
}

TEST_F(SaveRecordTest, ShortDeckListReadsMissingSlotsAsUnset) {
    Store("cardService", "{\"_selectedCards\": [7]}");
    CardServiceSaveData loaded = CardServiceSaveData().Load();
    EXPECT_EQ(loaded.GetSelectedAtIndex(0), 7);
    // Slots 1 to 3 lie past the end of the one-element list and -1 lies before it; all read as -1,
    // the same value as a slot that was never set.
    for (int slot : {1, 2, 3, -1}) EXPECT_EQ(loaded.GetSelectedAtIndex(slot), -1) << slot;
    EXPECT_EQ(CardServiceSaveData().GetSelectedAtIndex(0), -1);

    // Writing slot 3 of a list of length 1 keeps the 7 and pads slots 1 and 2 with -1, giving [7,
    // -1, -1, 9].
    loaded.SetSelected(9, 3);
    const CardServiceSaveData reloaded = CardServiceSaveData().Load();
    const int expected[] = {7, -1, -1, 9};
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(reloaded.GetSelectedAtIndex(slot), expected[slot]) << slot;
}

TEST_F(SaveRecordTest, ScalarRecordsRoundTrip) {
    AudioServiceSaveData audio;
    audio.SetIsMusicOn(false);
    audio.SetAreVibrationsOn(false);
    CurrencyServiceSaveData currency;
    currency.SetGold(120);
    // A negative amount is stored and read back as it is; the record sets no lower limit.
    currency.SetDiamonds(-4);
    TutorialServiceSaveData tutorial;
    tutorial.SetTutorialCompleted(true);
    UserServiceSaveData user;
    user.SetUsername("Player4711");
    user.SetIconIndex(3);
    user.SetTrophies(250);
    MapServiceSaveData map;
    // 0.25 and 1.5 have exact binary forms, so the exact comparisons below hold and the text is
    // plainly 1.5.
    map.SetTest(0.25f);
    UnitServiceSaveData unit;
    unit.SetTest(1.5f);

    const auto loadedAudio = AudioServiceSaveData().Load();
    EXPECT_FALSE(loadedAudio.IsMusicOn());
    EXPECT_TRUE(loadedAudio.AreSoundsOn());
    EXPECT_FALSE(loadedAudio.AreVibrationsOn());
    EXPECT_EQ(CurrencyServiceSaveData().Load().Gold(), 120);
    EXPECT_EQ(CurrencyServiceSaveData().Load().Diamonds(), -4);
    EXPECT_TRUE(TutorialServiceSaveData().Load().TutorialCompleted());
    const auto loadedUser = UserServiceSaveData().Load();
    EXPECT_EQ(loadedUser.Username(), "Player4711");
    EXPECT_EQ(loadedUser.IconIndex(), 3);
    EXPECT_EQ(loadedUser.Trophies(), 250);
    EXPECT_EQ(MapServiceSaveData().Load().Test(), 0.25f);
    EXPECT_EQ(UnitServiceSaveData().Load().Test(), 1.5f);
    EXPECT_EQ(Saved("UnitService"), "{\n    \"_test\": 1.5\n}");
}

TEST_F(SaveRecordTest, UnknownKeyLoadsAndIsDroppedAtTheNextWrite) {
    // The unknown key stands between the known ones, which shows that values are found by name and
    // not by position.
    Store("currencyService", "{\"_gold\": 5, \"_bonus\": 1, \"_diamonds\": 2}");
    CurrencyServiceSaveData loaded = CurrencyServiceSaveData().Load();
    EXPECT_EQ(loaded.Gold(), 5);
    EXPECT_EQ(loaded.Diamonds(), 2);
    // The save is built from the record's own fields, so _bonus disappears while the loaded 2
    // diamonds survive.
    loaded.SetGold(6);
    EXPECT_EQ(Saved("currencyService"), "{\n    \"_gold\": 6,\n    \"_diamonds\": 2\n}");
}

TEST_F(SaveRecordTest, MissingKeyKeepsTheFreshDefault) {
    // Both stored values are the opposite of their defaults, so they prove the file was read,
    // while the absent AreSoundsOn stays true.
    Store("audioService", "{\"_isMusicOn\": false, \"AreVibrationsOn\": false}");
    const AudioServiceSaveData loaded = AudioServiceSaveData().Load();
    EXPECT_FALSE(loaded.IsMusicOn());
    EXPECT_TRUE(loaded.AreSoundsOn());
    EXPECT_FALSE(loaded.AreVibrationsOn());
}

TEST_F(SaveRecordTest, NameOutsideAsciiComesBackWithQuestionMarks) {
    UserServiceSaveData user;
    // The two escaped bytes form one UTF-8 character. Saving turns it into a single question mark,
    // whereas the same bytes read from a file become two, one per byte. The original letter cannot
    // be recovered from the saved name.
    user.SetUsername("Zo\xC3\xAB");
    EXPECT_EQ(Saved("userService"), "{\n    \"Username\": \"Zo?\",\n    \"IconIndex\": 0,\n    \"Trophies\": 0\n}");
    EXPECT_EQ(UserServiceSaveData().Load().Username(), "Zo?");

    // A file edited outside the game: every byte above 127 reads as "?".
    Store("userService", "{\"Username\": \"Zo\xC3\xAB\"}");
    EXPECT_EQ(UserServiceSaveData().Load().Username(), "Zo??");
}

TEST_F(SaveRecordTest, EntryWithAWrongValueSetsTheWholeFileAside) {
    // The first entry is valid, but the text in the second one's Id rejects it too: the result is
    // an empty list, not a partial one. The log message gives the position of the bad entry, [1].
    Store("arenaService", "{\"_arenaSaveData\": [{\"Id\": 0, \"Wins\": 2}, {\"Id\": \"one\"}]}");
    EXPECT_TRUE(ArenaServiceSaveData().Load().AsReadOnly().empty());
    EXPECT_TRUE(std::filesystem::exists(dir.File("saveData/arenaService.txt.corrupt")));
    ASSERT_EQ(Vosk::Engine::Log::Lines().size(), 1u);
    EXPECT_NE(Vosk::Engine::Log::Lines()[0].text.find("\"_arenaSaveData\"[1]: \"Id\""), std::string::npos)
        << Vosk::Engine::Log::Lines()[0].text;
}

TEST_F(SaveRecordTest, FailedWriteLeavesTheValueInMemory) {
    // A plain file takes the place of the saveData folder, so the save has nowhere to go and fails
    // without any change to permissions.
    WriteFile(dir.File("saveData"), "not a folder");
    CurrencyServiceSaveData currency;
    currency.SetGold(30);
    EXPECT_EQ(currency.Gold(), 30);
    // The size is asserted first because the next check reads entry 0; only the text of that first
    // message is pinned.
    ASSERT_EQ(Vosk::Engine::Log::Lines().size(), 2u);
    EXPECT_EQ(Vosk::Engine::Log::Lines()[0].text,
              "Failed to save data to: " + dir.File("saveData/currencyService.txt"));
}
