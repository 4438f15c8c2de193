/*
 * Copies typed values out of a JSON object, one key per call, and reports a mismatch as text. Each
 * Read looks up its key with Find, counts a missing key as success and converts the value; a wrong
 * kind goes through Fail, which fills the caller's error string and returns false. A member is
 * written only once its value has been accepted, so a failed read leaves it unchanged.
 */
#include "data-persistence/JsonFields.h"

#include <cmath>
#include <limits>

namespace Vosk::DataPersistence::Runtime {
namespace {
using Json = nlohmann::ordered_json;

// A whole number in int range; 3.0 counts, 3.5 does not.
bool ToInt(const Json& value, int& out) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    if (value.is_number_float() && std::trunc(number) != number) return false;
    // Must precede the casts, which cannot represent larger values: 2147483648 is refused here. A
    // double holds every int exactly, so both limits compare precisely.
    if (number < lowest || number > highest) return false;
    out = value.is_number_float() ? static_cast<int>(number) : static_cast<int>(value.get<std::int64_t>());
    return true;
}

// Numbers, and the names the writer gives to values that are not numbers.
bool ToFloat(const Json& value, float& out) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // A double beyond float range becomes an infinity of the same sign instead of failing:
        // 1e39 reads as Infinity, -1e39 as -Infinity.
        const bool fits = std::fabs(number) <= std::numeric_limits<float>::max();
        out = fits ? static_cast<float>(number) : std::copysign(std::numeric_limits<float>::infinity(), number);
        return true;
    }
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
    else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
    else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
}
}  // namespace

// The pointer leads into the object given to the constructor, so it is valid only while that
// object lives unchanged.
const Json* JsonFields::Find(const char* key) const {
    const auto found = _object.find(key);
    return found == _object.end() ? nullptr : &*found;
}

bool JsonFields::Fail(const char* key, const char* expected) {
    _error = std::string("\"") + key + "\" is not " + expected;
    return false;
}

// Puts the entry's own message after its position, for example "units"[2]: "level" is not a whole
// number.
bool JsonFields::FailEntry(const char* key, std::size_t index, const std::string& entryError) {
    _error = std::string("\"") + key + "\"[" + std::to_string(index) + "]: " + entryError;
    return false;
}

bool JsonFields::Read(const char* key, int& member) {
    const Json* value = Find(key);
    if (!value) return true;
    return ToInt(*value, member) || Fail(key, "a whole number");
}

bool JsonFields::Read(const char* key, float& member) {
    const Json* value = Find(key);
    if (!value) return true;
    return ToFloat(*value, member) || Fail(key, "a number");
}

bool JsonFields::Read(const char* key, bool& member) {
    const Json* value = Find(key);
    if (!value) return true;
    if (!value->is_boolean()) return Fail(key, "true or false");
    member = value->get<bool>();
    return true;
}

bool JsonFields::Read(const char* key, std::optional<std::string>& member) {
    const Json* value = Find(key);
    if (!value) return true;
    if (value->is_null()) {
        member.reset();
        return true;
    }
    if (!value->is_string()) return Fail(key, "a string");
    member = value->get<std::string>();
    return true;
}

bool JsonFields::Read(const char* key, std::vector<int>& member) {
    const Json* value = Find(key);
    if (!value) return true;
    if (!value->is_array()) return Fail(key, "an array");
    // Filled aside and moved in at the end, so one bad element does not leave a half-read list in
    // the member.
    std::vector<int> numbers(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (!ToInt((*value)[i], numbers[i])) return Fail(key, "an array of whole numbers");
    }
    member = std::move(numbers);
    return true;
}

// An unset string becomes null, which Read turns back into an unset one; an empty string stays a
// string.
Json JsonFields::ToJson(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

}  // namespace Vosk::DataPersistence::Runtime
