#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vosk::DataPersistence::Runtime {

// Reads the known keys of one JSON object into members, so a record's Read is
// one line per key. A missing key leaves the member as it is (the fresh
// record's default); a key holding the wrong kind of value fails the read and
// names the key in `error`. Unknown keys are ignored.
class JsonFields {
public:
    JsonFields(const nlohmann::ordered_json& object, std::string& error) : _object(object), _error(error) {}

    bool Read(const char* key, int& member);
    bool Read(const char* key, float& member);
    bool Read(const char* key, bool& member);
    // A JSON null is a string that was never set.
    bool Read(const char* key, std::optional<std::string>& member);
    bool Read(const char* key, std::vector<int>& member);

    // Entries are built by `Entry::FromJson(object, error)`, which gives
    // nothing when an entry's own keys are wrong.
    template <class Entry>
    bool Read(const char* key, std::vector<std::shared_ptr<Entry>>& member) {
        const nlohmann::ordered_json* value = Find(key);
        if (!value) return true;
        if (!value->is_array()) return Fail(key, "an array");
        std::vector<std::shared_ptr<Entry>> entries;
        for (std::size_t i = 0; i < value->size(); ++i) {
            const nlohmann::ordered_json& element = (*value)[i];
            std::string entryError = "not an object";
            std::shared_ptr<Entry> entry = element.is_object() ? Entry::FromJson(element, entryError) : nullptr;
            if (!entry) return FailEntry(key, i, entryError);
            entries.push_back(std::move(entry));
        }
        member = std::move(entries);
        return true;
    }

    static nlohmann::ordered_json ToJson(const std::optional<std::string>& value);

    // Entries write themselves with `entry.Write(object)`.
    template <class Entry>
    static nlohmann::ordered_json ToJson(const std::vector<std::shared_ptr<Entry>>& entries) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& entry : entries) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            entry->Write(object);
            array.push_back(std::move(object));
        }
        return array;
    }

private:
    const nlohmann::ordered_json* Find(const char* key) const;
    bool Fail(const char* key, const char* expected);
    bool FailEntry(const char* key, std::size_t index, const std::string& entryError);

    const nlohmann::ordered_json& _object;
    std::string& _error;
};

}  // namespace Vosk::DataPersistence::Runtime
