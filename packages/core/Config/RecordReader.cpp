/*
 * Turns JSON values into C++ fields and stops with a ConfigError at the first value that does not
 * fit. A typed call looks its field up with Find, which also marks the name as read, then hands
 * the value to a converter that returns a problem text or nothing; FailAt adds the file and field
 * path to that text and throws. References go through the ConfigDatabase, while nested objects get
 * a child reader with a longer path. WarnAboutUnreadFields compares the marks with the object's
 * keys, so it belongs after the reads.
 */
#include "core/Config/RecordReader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/Config/ConfigDatabase.h"
#include "core/Config/ConfigError.h"
#include "vosk/engine/Log.h"

namespace Vosk::Core::Runtime {
namespace {

using nlohmann::json;
// Why a value does not fit its field; nothing when it does.
using Problem = std::optional<std::string>;

// Names the JSON kind for messages. Integers and fractions are both "a number", so messages where
// that difference matters print the value itself.
std::string Describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

std::string Expected(std::string_view what, const json& value) {
    return "expected " + std::string(what) + ", got " + Describe(value);
}

std::string IndexPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Prints the value as JSON, since "a number" would not show why it was refused.
Problem IntOutOfRange(const json& value) {
    return "expected an integer between " + std::to_string(INT_MIN) + " and " + std::to_string(INT_MAX) +
           ", got " + value.dump();
}

// Writes `out` only on success, so a refused value leaves the field as it was. The other
// converters keep the same rule.
Problem ToInt(const json& value, int& out, std::string& /*path*/) {
    if (!value.is_number()) return Expected("an integer", value);
    // Unsigned has to be tested first, because is_number_integer is also true for unsigned values.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // Compared in 64 bits before narrowing: 2147483647 passes, 2147483648 is refused.
        if (number > static_cast<std::uint64_t>(INT_MAX)) return IntOutOfRange(value);
        out = static_cast<int>(number);
        return {};
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < INT_MIN || number > INT_MAX) return IntOutOfRange(value);
        out = static_cast<int>(number);
        return {};
    }
    // "60.0" is a whole number a designer may well write for an int field.
    const double number = value.get<double>();
    // 60.0 equals its floor and passes; 2.5 has floor 2 and is refused.
    if (std::floor(number) != number) return "expected an integer, got " + value.dump();
    // A whole number can still be too large, such as 3e9, and casting that to int would be
    // undefined behaviour.
    if (number < INT_MIN || number > INT_MAX) return IntOutOfRange(value);
    out = static_cast<int>(number);
    return {};
}

// Whole numbers are accepted too, so 5 reads as 5.0.
Problem ToFloat(const json& value, float& out, std::string& /*path*/) {
    if (!value.is_number()) return Expected("a number", value);
    const double number = value.get<double>();
    // Checked as a double before narrowing: 1e39 fits a double but lies beyond FLT_MAX, about
    // 3.4e38.
    if (std::fabs(number) > FLT_MAX) return "expected a number within the range of a float, got " + value.dump();
    out = static_cast<float>(number);
    return {};
}

// Strict on purpose of the type check: 0, 1 and "true" are refused, only a JSON boolean passes.
Problem ToBool(const json& value, bool& out, std::string& /*path*/) {
    if (!value.is_boolean()) return Expected("true or false", value);
    out = value.get<bool>();
    return {};
}

Problem ToString(const json& value, std::string& out, std::string& /*path*/) {
    if (!value.is_string()) return Expected("a string", value);
    out = value.get<std::string>();
    return {};
}

// Adds the length when the value is an array, giving for example "expected an array of 3 numbers,
// got an array of 2".
std::string NumbersExpected(std::string_view count, const json& value) {
    std::string got = Describe(value);
    if (value.is_array()) got += " of " + std::to_string(value.size());
    return "expected an array of " + std::string(count) + " numbers, got " + got;
}

// A bad component extends `path` with its index.
template <int N>
Problem ToVector(const json& value, glm::vec<N, float>& out, std::string& path) {
    if (!value.is_array() || value.size() != N) return NumbersExpected(std::to_string(N), value);
    // Components collect in a local, so a bad third number does not leave the field half changed.
    glm::vec<N, float> read{};
    for (int i = 0; i < N; ++i) {
        if (Problem problem = ToFloat(value[static_cast<std::size_t>(i)], read[i], path)) {
            // ToFloat ignores the path, so the index is added here: a bad second number in
            // "offset" is reported as "offset[1]", and inside a list as "points[3][1]".
            path = IndexPath(path, i);
            return problem;
        }
    }
    out = read;
    return {};
}

// Colours are vectors that may leave out their alpha.
Problem ToColour(const json& value, glm::vec4& out, std::string& path) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return NumbersExpected("3 or 4", value);
    // Starting from all ones supplies the alpha: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1).
    glm::vec4 read(1.0f);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (Problem problem = ToFloat(value[i], read[static_cast<int>(i)], path)) {
            path = IndexPath(path, i);
            return problem;
        }
    }
    out = read;
    return {};
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// Keeps pointers to the database and the JSON object without owning them, so both must outlive the
// reader. The path is empty for a record's top level.
RecordReader::RecordReader(ConfigDatabase& database, std::string fileName, const nlohmann::json& object,
                           std::string path)
    : _database(&database), _fileName(std::move(fileName)), _object(&object), _path(std::move(path)) {}

// Does not mark the name as read, so a field that is only tested here still gets the unread
// warning. A field holding null counts as present.
bool RecordReader::Has(std::string_view name) const { return _object->contains(name); }

// Returns null for a missing field. The pointer leads into the JSON object itself and is valid
// only while that object stays unchanged.
const nlohmann::json* RecordReader::Find(std::string_view name) {
    const auto found = _object->find(name);
    if (found == _object->end()) return nullptr;
    MarkRead(name);
    return &*found;
}

void RecordReader::MarkRead(std::string_view name) { _read.emplace(name); }

// With path "waves[2]" and name "speed" this gives "waves[2].speed"; at the top level it is just
// "speed".
std::string RecordReader::PathOf(std::string_view name) const {
    return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

void RecordReader::FailAt(const std::string& path, std::string_view problem) const {
    throw ConfigError(_fileName + ": field " + Quoted(path) + ": " + std::string(problem));
}

void RecordReader::Fail(std::string_view name, std::string_view problem) const { FailAt(PathOf(name), problem); }

// Looks at this object's own keys only. Struct and Structs call it on each nested reader, which
// keeps its own set of marks.
void RecordReader::WarnAboutUnreadFields() const {
    for (const auto& [key, value] : _object->items()) {
        if (!_read.contains(key)) {
            Engine::Log::Warning(_fileName + ": field " + Quoted(PathOf(key)) + " is not read by the game and is ignored");
        }
    }
}

// Shared path of the single-value fields. A missing field returns early and keeps its value, but
// an explicit null reaches the converter and is refused. The converter gets its own copy of the
// path, which it may extend to point at a component.
template <class T, class Convert>
void RecordReader::ReadValue(std::string_view name, T& value, Convert convert) {
    const json* found = Find(name);
    if (!found) return;
    std::string path = PathOf(name);
    if (Problem problem = convert(*found, value, path)) FailAt(path, *problem);
}

void RecordReader::Field(std::string_view name, int& value) { ReadValue(name, value, ToInt); }
void RecordReader::Field(std::string_view name, float& value) { ReadValue(name, value, ToFloat); }
void RecordReader::Field(std::string_view name, bool& value) { ReadValue(name, value, ToBool); }
void RecordReader::Field(std::string_view name, std::string& value) { ReadValue(name, value, ToString); }
void RecordReader::Field(std::string_view name, glm::vec2& value) { ReadValue(name, value, ToVector<2>); }
void RecordReader::Field(std::string_view name, glm::vec3& value) { ReadValue(name, value, ToVector<3>); }
void RecordReader::Field(std::string_view name, glm::vec4& value) { ReadValue(name, value, ToVector<4>); }
void RecordReader::Colour(std::string_view name, glm::vec4& value) { ReadValue(name, value, ToColour); }

namespace {
// Written so that NaN fails as well, since every comparison with it is false.
bool IsPositiveExtent(float value) { return value > 0.0f && value <= RecordReader::MAX_EXTENT; }
// The limit is spelled out by hand here and in NotNegativeField, so both texts must change
// together with MAX_EXTENT.
constexpr const char* POSITIVE = "must be above 0 and at most 1000000";
}  // namespace

void RecordReader::PositiveField(std::string_view name, float& value) {
    Field(name, value);
    if (!IsPositiveExtent(value)) Fail(name, POSITIVE);
}

// Checks each component separately, so a zero height in "size" is reported as "size[1]".
void RecordReader::PositiveField(std::string_view name, glm::vec3& value) {
    Field(name, value);
    for (int i = 0; i < 3; ++i) {
        if (!IsPositiveExtent(value[i])) FailAt(IndexPath(PathOf(name), static_cast<std::size_t>(i)), POSITIVE);
    }
}

void RecordReader::NotNegativeField(std::string_view name, float& value) {
    Field(name, value);
    // The negated form also refuses NaN, which `value < 0` would let through.
    if (!(value >= 0.0f && value <= MAX_EXTENT)) Fail(name, "must be 0 or more and at most 1000000");
}

void RecordReader::NotNegativeField(std::string_view name, int& value) {
    Field(name, value);
    if (value < 0) Fail(name, "must not be negative");
}

// `convert(element, item, path)` may extend `path` to name a part of the element.
template <class T, class Convert>
void RecordReader::ReadList(std::string_view name, std::vector<T>& values, Convert convert) {
    const json* found = Find(name);
    if (!found) return;
    if (!found->is_array()) Fail(name, Expected("an array", *found));
    std::vector<T> read;
    for (std::size_t i = 0; i < found->size(); ++i) {
        T item{};
        std::string path = IndexPath(PathOf(name), i);
        if (Problem problem = convert((*found)[i], item, path)) FailAt(path, *problem);
        read.push_back(item);
    }
    values = std::move(read);
}

void RecordReader::Field(std::string_view name, std::vector<int>& values) { ReadList(name, values, ToInt); }
void RecordReader::Field(std::string_view name, std::vector<float>& values) { ReadList(name, values, ToFloat); }
void RecordReader::Field(std::string_view name, std::vector<std::string>& values) { ReadList(name, values, ToString); }

void RecordReader::Field(std::string_view name, std::vector<bool>& values) {
    // Without this return, a missing field would reach the assign below with an empty list and
    // wipe the defaults.
    if (!Has(name)) return;
    // std::vector<bool> hands out no bool&, so the flags are read as chars first.
    std::vector<char> read;
    ReadList(name, read, [](const json& value, char& out, std::string& path) {
        bool flag = false;
        Problem problem = ToBool(value, flag, path);
        out = flag;
        return problem;
    });
    values.assign(read.begin(), read.end());
}

void RecordReader::Field(std::string_view name, std::vector<glm::vec2>& values) { ReadList(name, values, ToVector<2>); }
void RecordReader::Field(std::string_view name, std::vector<glm::vec3>& values) { ReadList(name, values, ToVector<3>); }
void RecordReader::Field(std::string_view name, std::vector<glm::vec4>& values) { ReadList(name, values, ToVector<4>); }

// Returns false and leaves `index` alone when the field is missing, which lets Enum keep its
// current value.
bool RecordReader::ReadChoice(std::string_view name, const std::vector<std::string_view>& labels, std::size_t& index) {
    const json* found = Find(name);
    if (!found) return false;
    std::string choices;
    for (std::string_view label : labels) choices += (choices.empty() ? "" : ", ") + Quoted(label);
    if (!found->is_string()) Fail(name, "expected one of " + choices + ", got " + Describe(*found));
    const auto& text = found->get_ref<const std::string&>();
    // The out parameter is the loop counter, so a match leaves its position: with labels ADD and
    // MULTIPLY, "MULTIPLY" gives 1, which Enum uses to pick the pair. The comparison is
    // case-sensitive.
    for (index = 0; index < labels.size(); ++index) {
        if (labels[index] == text) return true;
    }
    Fail(name, "expected one of " + choices + ", got " + Quoted(text));
}

// Turns an asset name into a record of the expected type. The database may have to build that
// record during this call, so references can nest, and a loop comes back as a cycle text.
ConfigRecord* RecordReader::Resolve(const nlohmann::json& value, const std::string& path, std::type_index expected,
                                    TypeCheck check) {
    if (!value.is_string()) FailAt(path, Expected("a record name", value));
    const auto& assetName = value.get_ref<const std::string&>();
    const ConfigDatabase::Resolution resolution = _database->Resolve(assetName);
    // Tested before the missing-record case, so that a loop is not reported as a missing file.
    if (!resolution.cycle.empty()) FailAt(path, "reference cycle " + resolution.cycle);
    if (!resolution.record) {
        FailAt(path, "no record named " + Quoted(assetName) + " (no file " + assetName + ".json in " +
                         _database->Folder() + ")");
    }
    const ConfigRecord& record = *resolution.record;
    if (!check(record)) {
        // typeid on the reference gives the record's actual class, so the message names what the
        // file really holds. Classes derived from the expected type pass the check.
        FailAt(path, Quoted(assetName) + " is of type " + _database->TypeName(typeid(record)) +
                         ", expected " + _database->TypeName(expected));
    }
    return resolution.record;
}

// `present` separates two null results: a missing field leaves it false and Record keeps its
// pointer, while an explicit null sets it and Record clears the pointer.
ConfigRecord* RecordReader::ReadReference(std::string_view name, std::type_index expected, TypeCheck check,
                                          bool& present) {
    const json* found = Find(name);
    present = found != nullptr;
    if (!found || found->is_null()) return nullptr;
    return Resolve(*found, PathOf(name), expected, check);
}

std::vector<ConfigRecord*> RecordReader::ReadReferences(std::string_view name, std::type_index expected,
                                                        TypeCheck check, bool& present) {
    const json* found = Find(name);
    present = found != nullptr;
    if (!found) return {};
    if (!found->is_array()) Fail(name, Expected("an array of record names", *found));
    std::vector<ConfigRecord*> records;
    for (std::size_t i = 0; i < found->size(); ++i) {
        // A null entry is refused here, because Resolve accepts only strings.
        records.push_back(Resolve((*found)[i], IndexPath(PathOf(name), i), expected, check));
    }
    return records;
}

// The field must exist, as Find's result is used unchecked; Struct tests Has first.
RecordReader RecordReader::ObjectReader(std::string_view name) {
    const json* found = Find(name);
    if (!found->is_object()) Fail(name, Expected("an object", *found));
    return RecordReader(*_database, _fileName, *found, PathOf(name));
}

// Call before ElementReader: this marks the field as read and makes sure it is an array, neither
// of which ElementReader does.
std::size_t RecordReader::ArraySize(std::string_view name, bool& present) {
    const json* found = Find(name);
    present = found != nullptr;
    if (!found) return 0;
    if (!found->is_array()) Fail(name, Expected("an array of objects", *found));
    return found->size();
}

RecordReader RecordReader::ElementReader(std::string_view name, std::size_t index) {
    const json& element = _object->at(name).at(index);
    const std::string path = IndexPath(PathOf(name), index);
    if (!element.is_object()) FailAt(path, Expected("an object", element));
    // The element is referenced inside the parent's JSON, not copied, while the file name and path
    // are the child's own.
    return RecordReader(*_database, _fileName, element, path);
}

}  // namespace Vosk::Core::Runtime
