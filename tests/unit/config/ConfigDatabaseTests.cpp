/*
 * Writes small JSON records into a temporary folder, loads them through a ConfigDatabase and
 * checks the values read, the references between records, the warnings and the exact error texts.
 * The record types declared here cover the kinds of field a reader offers, and ConfigFolder
 * registers them under the names that "$type" uses. A case writes its files first and loads after,
 * then looks records up by file name without the extension. The failing loads run from one table
 * of files and messages. The last case leaves the folder aside and checks how long a template made
 * from a record stays registered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Config/ConfigDatabase.h"
#include "core/Config/RecordReader.h"
#include "support/TestSupport.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

using namespace Vosk::Core::Runtime;
using Vosk::Tests::TempDir;
using ::testing::HasSubstr;

namespace {

enum class Kind { MULTIPLY, SPEED };

// A plain struct, not a ConfigRecord: it is written inside the record that holds it, so it needs
// no "$type", no file and no registration.
struct Row {
    int _count = 0;
    std::string _label = "none";
    void Read(RecordReader& r) {
        r.Field("_count", _count);
        r.Field("_label", _label);
    }
};

// The target of Sample's references. Its default of 1 differs from the powers of 2 and 8 used
// below, so a field that was not read would show.
class Tier : public ConfigRecord {
public:
    int _power = 1;
    void Read(RecordReader& r) override { r.Field("_power", _power); }
};

// Adds nothing of its own and inherits Read. It is here to show that a reference to a Tier accepts
// a derived type and keeps the real one.
class GrandeTier : public Tier {};

// A record that can name another of its own type, which is what a reference cycle needs.
class Node : public ConfigRecord {
public:
    Node* _next = nullptr;
    void Read(RecordReader& r) override { r.Record("_next", _next); }
};

// Holds one field of each kind that is tested. Several defaults are deliberate values such as 7
// and 1.5, so a case can tell a field left alone from one that was read as zero.
class Sample : public ConfigRecord {
public:
    int _count = 7;
    float _speed = 1.5f;
    bool _on = false;
    std::string _template = "PFB_Default";
    glm::vec2 _size{0.0f};
    glm::vec3 _offset{0.0f};
    glm::vec4 _rect{0.0f};
    glm::vec4 _colour{0.0f};
    std::vector<int> _ints;
    std::vector<float> _floats;
    std::vector<bool> _flags;
    std::vector<std::string> _names;
    std::vector<glm::vec3> _points;
    Kind _kind = Kind::MULTIPLY;
    // A pointer to const here and plain pointers in the list below: references can be read into
    // both.
    const Tier* _tier = nullptr;
    std::vector<Tier*> _tiers;
    Row _row;
    std::vector<Row> _rows;

    // The names given here are the whole set the record knows: a key in the file that is not among
    // them brings a warning, not an error.
    void Read(RecordReader& r) override {
        r.Field("_count", _count);
        r.Field("_speed", _speed);
        r.Field("_on", _on);
        r.Field("_template", _template);
        r.Field("_size", _size);
        r.Field("_offset", _offset);
        r.Field("_rect", _rect);
        // Read apart from _rect, though both are vec4: a colour may have 3 numbers, while a vector
        // needs its exact count.
        r.Colour("_colour", _colour);
        r.Field("_ints", _ints);
        r.Field("_floats", _floats);
        r.Field("_flags", _flags);
        r.Field("_names", _names);
        r.Field("_points", _points);
        // The file holds the enumerator's name, not its number. This list is also what the error
        // for an unknown name prints, in this order.
        r.Enum("_kind", _kind, {{"MULTIPLY", Kind::MULTIPLY}, {"SPEED", Kind::SPEED}});
        r.Record("_tier", _tier);
        r.Records("_tiers", _tiers);
        r.Struct("_row", _row);
        r.Structs("_rows", _rows);
    }
};

// Owns the folder and the database together, so records taken from Load() must not be used after
// the ConfigFolder is gone.
class ConfigFolder {
public:
    ConfigFolder() {
        // Lines are still recorded with the echo off; the case about warnings reads them back from
        // Log::Lines().
        Vosk::Engine::Log::SetEcho(false);
        // Types have to be registered before Load, because a "$type" with no registration is an
        // error.
        _database.RegisterType<Sample>("Sample");
        _database.RegisterType<Tier>("Tier");
        _database.RegisterType<GrandeTier>("GrandeTier");
        _database.RegisterType<Node>("Node");
    }
    // The file name is the record's identity: "CFG_A" becomes CFG_A.json, and other records refer
    // to it as "CFG_A".
    void Write(const std::string& assetName, const std::string& json) {
        Vosk::Tests::WriteFile(_dir.File(assetName + ".json"), json);
    }
    ConfigDatabase& Load() {
        _database.Load(_dir.Path());
        return _database;
    }
    // The message of the load's ConfigError, or "" when it loaded.
    std::string LoadError() {
        try {
            Load();
        } catch (const ConfigError& error) {
            // Other exception types pass through and fail the case, so a load that breaks in
            // another way is not taken for a ConfigError.
            return error.what();
        }
        return "";
    }
    const std::string& Path() const { return _dir.Path(); }
    ConfigDatabase& Database() { return _database; }

private:
    TempDir _dir;
    ConfigDatabase _database;
};

}  // namespace

TEST(ConfigDatabase, ReadsEveryFieldKindAndResolvesReferences) {
    ConfigFolder folder;
    folder.Write("CFG_Sample", R"({
        "$type": "Sample",
        "_count": 3, "_speed": 2.5, "_on": true, "_template": "PFB_Unit_Blue",
        "_size": [1, 2], "_offset": [1, 2, 3], "_rect": [1, 2, 3, 4], "_colour": [0.5, 0.25, 1],
        "_ints": [4, 5], "_floats": [0.5, 6], "_flags": [true, false, true], "_names": ["a", "b"],
        "_points": [[1, 0, 0], [0, 1, 0]], "_kind": "SPEED",
        "_tier": "CFG_UNT_00", "_tiers": ["CFG_UNT_00", "CFG_UNT_03"],
        "_row": {"_count": 9}, "_rows": [{"_count": 1, "_label": "one"}, {}]
    })");
    folder.Write("CFG_UNT_00", R"({"$type": "Tier", "_power": 2})");
    folder.Write("CFG_UNT_03", R"({"$type": "GrandeTier", "_power": 8})");

    ConfigDatabase& database = folder.Load();
    const Sample& sample = database.Get<Sample>("CFG_Sample");

    EXPECT_EQ(sample._count, 3);
    EXPECT_FLOAT_EQ(sample._speed, 2.5f);
    EXPECT_TRUE(sample._on);
    EXPECT_EQ(sample._template, "PFB_Unit_Blue");
    EXPECT_EQ(sample._size, glm::vec2(1, 2));
    EXPECT_EQ(sample._offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(sample._rect, glm::vec4(1, 2, 3, 4));
    // The file gives three numbers, so alpha becomes 1 and not the 0 of the field's default.
    EXPECT_EQ(sample._colour, glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(sample._ints, (std::vector<int>{4, 5}));
    // The 6 is written as an integer in the file and is accepted for a float.
    EXPECT_EQ(sample._floats, (std::vector<float>{0.5f, 6.0f}));
    EXPECT_EQ(sample._flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(sample._names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(sample._points, (std::vector<glm::vec3>{{1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(sample._kind, Kind::SPEED);
    EXPECT_EQ(sample._row._count, 9);
    // The file's _row gives _count alone, so _label keeps the default of the struct.
    EXPECT_EQ(sample._row._label, "none");
    ASSERT_EQ(sample._rows.size(), 2u);
    EXPECT_EQ(sample._rows[0]._label, "one");
    // An empty object still makes an entry, with the defaults of Row.
    EXPECT_EQ(sample._rows[1]._count, 0);

    // One record per file, shared by everything that names it.
    Tier& tier = database.Get<Tier>("CFG_UNT_00");
    EXPECT_EQ(sample._tier, &tier);
    ASSERT_EQ(sample._tiers.size(), 2u);
    EXPECT_EQ(sample._tiers[0], &tier);
    // _tiers holds plain Tier pointers, so the cast is what shows that the object was built as the
    // type its own file names.
    EXPECT_NE(dynamic_cast<GrandeTier*>(sample._tiers[1]), nullptr);
    EXPECT_EQ(sample._tiers[1]->_power, 8);
    EXPECT_EQ(tier.AssetName(), "CFG_UNT_00");
}

TEST(ConfigDatabase, FieldsTheFileLeavesOutKeepTheirDefaults) {
    ConfigFolder folder;
    // Two values that look wrong but are allowed: null for a single reference leaves it null, and
    // 60.0 counts as an integer because it has no fraction. Elsewhere 2.5 for an integer, or null
    // inside a list of references, is an error.
    folder.Write("CFG_Sample", R"({"$type": "Sample", "_tier": null, "_count": 60.0})");
    const Sample& sample = folder.Load().Get<Sample>("CFG_Sample");
    EXPECT_EQ(sample._count, 60);
    EXPECT_FLOAT_EQ(sample._speed, 1.5f);
    EXPECT_EQ(sample._template, "PFB_Default");
    EXPECT_EQ(sample._tier, nullptr);
    EXPECT_TRUE(sample._tiers.empty());
}

TEST(ConfigDatabase, WarnsAboutFieldsNoRecordReads) {
    ConfigFolder folder;
    // Both keys are misspelt, one in the record and one in the nested row. The load still
    // succeeds.
    folder.Write("CFG_Sample", R"({"$type": "Sample", "_cuont": 3, "_row": {"_lable": "x"}})");
    folder.Load();
    std::vector<std::string> warnings;
    for (const auto& line : Vosk::Engine::Log::Lines()) {
        if (line.level == Vosk::Engine::LogLevel::Warning) warnings.push_back(line.text);
    }
    // Exactly these two, in this order: the nested key is reported first, although the file has it
    // second, and with its full path.
    EXPECT_THAT(warnings, ::testing::ElementsAre(
                              "CFG_Sample.json: field \"_row._lable\" is not read by the game and is ignored",
                              "CFG_Sample.json: field \"_cuont\" is not read by the game and is ignored"));
}

TEST(ConfigDatabase, IgnoresFilesThatAreNotJson) {
    ConfigFolder folder;
    folder.Write("CFG_UNT_00", R"({"$type": "Tier"})");
    // Read as a record, this text would be a syntax error and stop the load.
    Vosk::Tests::WriteFile(folder.Path() + "/README.md", "not a record");
    EXPECT_EQ(folder.Load().Count(), 1u);
}

TEST(ConfigDatabase, MissingFolderIsAClearError) {
    // Made without ConfigFolder, which would create a folder.
    ConfigDatabase database;
    try {
        database.Load("/no/such/config");
        // Without this a load that did not throw would pass the case unnoticed.
        FAIL() << "expected a ConfigError";
    } catch (const ConfigError& error) {
        // what() returns a C string, so the text is compared; EXPECT_EQ would compare the two
        // pointers.
        EXPECT_STREQ(error.what(), "configuration folder not found: /no/such/config");
    }
}

TEST(ConfigDatabase, GetNamesAMissingOrWronglyTypedRecord) {
    ConfigFolder folder;
    folder.Write("CFG_UNT_00", R"({"$type": "Tier"})");
    ConfigDatabase& database = folder.Load();
    try {
        database.Get<Tier>("CFG_Demo_00");
        FAIL();
    } catch (const ConfigError& error) {
        // The folder is a temporary one, so its path has to be put in when the case runs.
        EXPECT_EQ(std::string(error.what()), "CFG_Demo_00.json: not found in " + folder.Path());
    }
    try {
        // The record exists but is a Tier. Get checks the type asked for and throws instead of
        // returning a wrong reference.
        database.Get<Node>("CFG_UNT_00");
        FAIL();
    } catch (const ConfigError& error) {
        EXPECT_STREQ(error.what(), "CFG_UNT_00.json: field \"$type\": expected Node, got Tier");
    }
}

TEST(ConfigDatabase, AFailedLoadKeepsNoHalfBuiltRecords) {
    ConfigFolder folder;
    folder.Write("CFG_A", R"({"$type": "Tier"})");
    folder.Write("CFG_B", R"({"$type": "Tier", "_power": "x"})");
    EXPECT_NE(folder.LoadError(), "");
    // CFG_A is valid on its own, yet it must go as well: a load gives all its records or none.
    EXPECT_EQ(folder.Database().Count(), 0u);
    EXPECT_EQ(folder.Database().Find("CFG_A"), nullptr);
}

namespace {

// One row of the table: the files to write and the single message their load must give.
struct BrokenCase {
    const char* name;
    std::map<std::string, std::string> files;
    // The whole message; "<dir>" stands for the config folder.
    std::string message;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of BrokenCase. A
// failure then shows the row's name instead of the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenRecords : public ::testing::TestWithParam<BrokenCase> {};

}  // namespace

TEST_P(BrokenRecords, GiveOneMessageNamingTheFileAndTheField) {
    ConfigFolder folder;
    for (const auto& [assetName, json] : GetParam().files) folder.Write(assetName, json);
    std::string expected = GetParam().message;
    // Replaces the first "<dir>", 5 characters long, with the real path; rows without it are
    // compared as they stand.
    if (const auto dir = expected.find("<dir>"); dir != std::string::npos) expected.replace(dir, 5, folder.Path());
    EXPECT_EQ(folder.LoadError(), expected);
}

// Messages are compared whole, so a change of wording in the loader or the JSON parser shows up
// here. In SyntaxError the third line is two spaces, "_power" in quotes, a colon, a space, 3 and
// two commas, which puts the second comma at column 15. A fault in a referenced file is reported
// under that file, and a cycle under the file whose field closes it: CFG_B for A to B to A. The
// lambda at the end makes each row's name part of the test's name, so names must be unique and
// hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenRecords,
    ::testing::Values(
        BrokenCase{"SyntaxError",
                   {{"CFG_A", "{\n  \"$type\": \"Tier\",\n  \"_power\": 3,,\n}\n"}},
                   "CFG_A.json: JSON syntax error at line 3, column 15: syntax error while parsing object key - "
                   "unexpected ','; expected string literal"},
        BrokenCase{"EmptyFile", {{"CFG_A", ""}},
                   "CFG_A.json: JSON syntax error at line 1, column 1: syntax error while parsing value - "
                   "unexpected end of input; expected '[', '{', or a literal"},
        BrokenCase{"NotAnObject", {{"CFG_A", "[1, 2]"}}, "CFG_A.json: expected an object holding the record's fields"},
        BrokenCase{"NumberBeyondDouble", {{"CFG_A", R"({"$type": "Sample", "_speed": 1e999})"}},
                   "CFG_A.json: number overflow parsing '1e999'"},
        BrokenCase{"MissingType", {{"CFG_A", R"({"_power": 1})"}},
                   "CFG_A.json: field \"$type\": missing; every record names its type"},
        BrokenCase{"TypeNotAString", {{"CFG_A", R"({"$type": 3})"}},
                   "CFG_A.json: field \"$type\": expected the record's type name as a string"},
        BrokenCase{"UnknownType", {{"CFG_A", R"({"$type": "Tire"})"}},
                   "CFG_A.json: field \"$type\": unknown record type \"Tire\""},
        BrokenCase{"StringForNumber", {{"CFG_A", R"({"$type": "Sample", "_speed": "fast"})"}},
                   "CFG_A.json: field \"_speed\": expected a number, got a string"},
        BrokenCase{"FractionForInteger", {{"CFG_A", R"({"$type": "Sample", "_count": 2.5})"}},
                   "CFG_A.json: field \"_count\": expected an integer, got 2.5"},
        BrokenCase{"IntegerOutOfRange", {{"CFG_A", R"({"$type": "Sample", "_count": 3000000000})"}},
                   "CFG_A.json: field \"_count\": expected an integer between -2147483648 and 2147483647, got "
                   "3000000000"},
        BrokenCase{"NumberForBool", {{"CFG_A", R"({"$type": "Sample", "_on": 1})"}},
                   "CFG_A.json: field \"_on\": expected true or false, got a number"},
        BrokenCase{"NullForString", {{"CFG_A", R"({"$type": "Sample", "_template": null})"}},
                   "CFG_A.json: field \"_template\": expected a string, got null"},
        BrokenCase{"ShortVector", {{"CFG_A", R"({"$type": "Sample", "_offset": [1, 2]})"}},
                   "CFG_A.json: field \"_offset\": expected an array of 3 numbers, got an array of 2"},
        BrokenCase{"BadVectorComponent", {{"CFG_A", R"({"$type": "Sample", "_offset": [1, "y", 3]})"}},
                   "CFG_A.json: field \"_offset[1]\": expected a number, got a string"},
        BrokenCase{"ColourOfTwo", {{"CFG_A", R"({"$type": "Sample", "_colour": [1, 1]})"}},
                   "CFG_A.json: field \"_colour\": expected an array of 3 or 4 numbers, got an array of 2"},
        BrokenCase{"BadListEntry", {{"CFG_A", R"({"$type": "Sample", "_ints": [1, "two"]})"}},
                   "CFG_A.json: field \"_ints[1]\": expected an integer, got a string"},
        BrokenCase{"BadComponentInList", {{"CFG_A", R"({"$type": "Sample", "_points": [[0, 0, 0], [0, 0, true]]})"}},
                   "CFG_A.json: field \"_points[1][2]\": expected a number, got a boolean"},
        BrokenCase{"ObjectForList", {{"CFG_A", R"({"$type": "Sample", "_names": {}})"}},
                   "CFG_A.json: field \"_names\": expected an array, got an object"},
        BrokenCase{"BadNestedField", {{"CFG_A", R"({"$type": "Sample", "_rows": [{}, {"_count": true}]})"}},
                   "CFG_A.json: field \"_rows[1]._count\": expected an integer, got a boolean"},
        BrokenCase{"NestedNotAnObject", {{"CFG_A", R"({"$type": "Sample", "_row": 4})"}},
                   "CFG_A.json: field \"_row\": expected an object, got a number"},
        BrokenCase{"UnknownEnumerator", {{"CFG_A", R"({"$type": "Sample", "_kind": "SLOW"})"}},
                   "CFG_A.json: field \"_kind\": expected one of \"MULTIPLY\", \"SPEED\", got \"SLOW\""},
        BrokenCase{"ReferenceNotAName", {{"CFG_A", R"({"$type": "Sample", "_tier": 5})"}},
                   "CFG_A.json: field \"_tier\": expected a record name, got a number"},
        BrokenCase{"MissingReference", {{"CFG_A", R"({"$type": "Sample", "_tier": "CFG_UNT_09"})"}},
                   "CFG_A.json: field \"_tier\": no record named \"CFG_UNT_09\" (no file CFG_UNT_09.json in <dir>)"},
        BrokenCase{"WrongTypeReference",
                   {{"CFG_A", R"({"$type": "Sample", "_tier": "CFG_N"})"}, {"CFG_N", R"({"$type": "Node"})"}},
                   "CFG_A.json: field \"_tier\": \"CFG_N\" is of type Node, expected Tier"},
        BrokenCase{"WrongTypeInReferenceList",
                   {{"CFG_A", R"({"$type": "Sample", "_tiers": ["CFG_T", "CFG_N"]})"},
                    {"CFG_N", R"({"$type": "Node"})"},
                    {"CFG_T", R"({"$type": "Tier"})"}},
                   "CFG_A.json: field \"_tiers[1]\": \"CFG_N\" is of type Node, expected Tier"},
        BrokenCase{"NullInReferenceList", {{"CFG_A", R"({"$type": "Sample", "_tiers": [null]})"}},
                   "CFG_A.json: field \"_tiers[0]\": expected a record name, got null"},
        BrokenCase{"ReferencedFileIsBroken",
                   {{"CFG_A", R"({"$type": "Sample", "_tier": "CFG_T"})"}, {"CFG_T", R"({"$type": "Tier", "_power": []})"}},
                   "CFG_T.json: field \"_power\": expected an integer, got an array"},
        BrokenCase{"Cycle",
                   {{"CFG_A", R"({"$type": "Node", "_next": "CFG_B"})"}, {"CFG_B", R"({"$type": "Node", "_next": "CFG_A"})"}},
                   "CFG_B.json: field \"_next\": reference cycle CFG_A -> CFG_B -> CFG_A"},
        BrokenCase{"SelfReference", {{"CFG_A", R"({"$type": "Node", "_next": "CFG_A"})"}},
                   "CFG_A.json: field \"_next\": reference cycle CFG_A -> CFG_A"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The template registry outlives every game and fixture: a template built from
// a record goes with the record, or a later build would read it after it was freed.
TEST(ConfigDatabase, ATemplateMadeFromARecordGoesWithItAndOthersStay) {
    using Vosk::Engine::Templates;
    const auto build = [](Vosk::Engine::Scene& scene) { return scene.CreateGameObject("Made"); };
    // Registered with no record named as its source, so no record's end may remove it.
    Templates::Register("PFB_ReadsNoRecord", build);
    {
        // The inner scope ends the record's life before the checks below.
        Tier tier;
        // The builder holds the tier by reference and reads _power each time it runs, so it must
        // not outlast the tier. MadeFrom names the record whose end takes this entry out.
        Templates::Register(
            "PFB_ReadsTheTier",
            [&tier](Vosk::Engine::Scene& scene) { return scene.CreateGameObject(std::to_string(tier._power)); },
            MadeFrom(tier));
        // Checked while the record lives; otherwise a registration that had failed would make the
        // check after the scope pass.
        EXPECT_TRUE(Templates::Exists("PFB_ReadsTheTier"));
    }
    EXPECT_FALSE(Templates::Exists("PFB_ReadsTheTier"));
    EXPECT_TRUE(Templates::Exists("PFB_ReadsNoRecord"));
}
