#pragma once
#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Core::Runtime {

class ConfigDatabase;

// Reads the fields of one JSON record into a C++ record, checking each value's
// type. A field the file does not name keeps its current value; a field that is
// there with the wrong type, or a reference that cannot be resolved, throws a
// ConfigError naming the file and the field.
class RecordReader {
public:
    RecordReader(ConfigDatabase& database, std::string fileName, const nlohmann::json& object,
                 std::string path = "");

    const std::string& FileName() const { return _fileName; }
    bool Has(std::string_view name) const;

    void Field(std::string_view name, int& value);
    void Field(std::string_view name, float& value);
    void Field(std::string_view name, bool& value);
    void Field(std::string_view name, std::string& value);
    void Field(std::string_view name, glm::vec2& value);
    void Field(std::string_view name, glm::vec3& value);
    void Field(std::string_view name, glm::vec4& value);
    void Field(std::string_view name, std::vector<int>& values);
    void Field(std::string_view name, std::vector<float>& values);
    void Field(std::string_view name, std::vector<bool>& values);
    void Field(std::string_view name, std::vector<std::string>& values);
    void Field(std::string_view name, std::vector<glm::vec2>& values);
    void Field(std::string_view name, std::vector<glm::vec3>& values);
    void Field(std::string_view name, std::vector<glm::vec4>& values);

    // Checked fields for what the game divides by, loops over or builds a grid
    // from; the value is checked whether the file names it or the default
    // stands. MAX_EXTENT keeps sums and products of such values finite.
    static constexpr float MAX_EXTENT = 1.0e6f;
    // A length, size, radius or duration: above 0 and at most MAX_EXTENT.
    void PositiveField(std::string_view name, float& value);
    void PositiveField(std::string_view name, glm::vec3& value);
    // A count, amount, rate or multiplier: 0 or more (floats at most MAX_EXTENT).
    void NotNegativeField(std::string_view name, float& value);
    void NotNegativeField(std::string_view name, int& value);

    // [r, g, b] or [r, g, b, a]; a missing alpha is 1.
    void Colour(std::string_view name, glm::vec4& value);

    // An enumerator written by its name ("MULTIPLY").
    template <class E>
    void Enum(std::string_view name, E& value, std::initializer_list<std::pair<std::string_view, E>> names) {
        std::vector<std::string_view> labels;
        for (const auto& entry : names) labels.push_back(entry.first);
        std::size_t index = 0;
        if (ReadChoice(name, labels, index)) value = (names.begin() + index)->second;
    }

    // A reference to another record by asset name; null leaves no record.
    template <class T>
    void Record(std::string_view name, T*& field) {
        using Plain = std::remove_const_t<T>;
        static_assert(std::is_base_of_v<ConfigRecord, Plain>, "a reference field points to a ConfigRecord");
        bool present = false;
        ConfigRecord* record = ReadReference(name, typeid(Plain), &IsA<Plain>, present);
        if (present) field = dynamic_cast<Plain*>(record);
    }

    // A list of references; every entry must name a record.
    template <class T>
    void Records(std::string_view name, std::vector<T*>& field) {
        using Plain = std::remove_const_t<T>;
        static_assert(std::is_base_of_v<ConfigRecord, Plain>, "a reference field points to a ConfigRecord");
        bool present = false;
        std::vector<ConfigRecord*> records = ReadReferences(name, typeid(Plain), &IsA<Plain>, present);
        if (!present) return;
        field.clear();
        for (ConfigRecord* record : records) field.push_back(dynamic_cast<Plain*>(record));
    }

    // A plain object written inside the record; T has `void Read(RecordReader&)`.
    template <class T>
    void Struct(std::string_view name, T& value) {
        if (!Has(name)) return;
        RecordReader nested = ObjectReader(name);
        value.Read(nested);
        nested.WarnAboutUnreadFields();
    }

    // A list of plain objects; each entry starts from T's defaults.
    template <class T>
    void Structs(std::string_view name, std::vector<T>& values) {
        bool present = false;
        const std::size_t count = ArraySize(name, present);
        if (!present) return;
        std::vector<T> read(count);
        for (std::size_t i = 0; i < count; ++i) {
            RecordReader nested = ElementReader(name, i);
            read[i].Read(nested);
            nested.WarnAboutUnreadFields();
        }
        values = std::move(read);
    }

    // For checks a record makes itself ("must be above 0").
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

    // Fields of the file that no Read call asked for, most likely misspelt.
    void WarnAboutUnreadFields() const;
    void MarkRead(std::string_view name);

private:
    using TypeCheck = bool (*)(const ConfigRecord&);
    template <class T>
    static bool IsA(const ConfigRecord& record) {
        return dynamic_cast<const T*>(&record) != nullptr;
    }

    const nlohmann::json* Find(std::string_view name);
    template <class T, class Convert>
    void ReadValue(std::string_view name, T& value, Convert convert);
    template <class T, class Convert>
    void ReadList(std::string_view name, std::vector<T>& values, Convert convert);
    bool ReadChoice(std::string_view name, const std::vector<std::string_view>& labels, std::size_t& index);
    ConfigRecord* ReadReference(std::string_view name, std::type_index expected, TypeCheck check, bool& present);
    std::vector<ConfigRecord*> ReadReferences(std::string_view name, std::type_index expected, TypeCheck check,
                                              bool& present);
    ConfigRecord* Resolve(const nlohmann::json& value, const std::string& path, std::type_index expected,
                          TypeCheck check);
    RecordReader ObjectReader(std::string_view name);
    std::size_t ArraySize(std::string_view name, bool& present);
    RecordReader ElementReader(std::string_view name, std::size_t index);

    std::string PathOf(std::string_view name) const;
    [[noreturn]] void FailAt(const std::string& path, std::string_view problem) const;

    ConfigDatabase* _database;
    std::string _fileName;
    const nlohmann::json* _object;
    std::string _path;
    std::set<std::string, std::less<>> _read;
};

}  // namespace Vosk::Core::Runtime
