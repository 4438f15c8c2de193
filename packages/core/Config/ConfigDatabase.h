#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Config/ConfigError.h"
#include "core/Config/ConfigRecord.h"

namespace Vosk::Core::Runtime {

// Every designer record of the config folder, loaded once at start. Each
// "<asset name>.json" file holds one object whose "$type" names a registered
// record type; the database builds every record and resolves the references
// between them, so a bad file stops the game at start with one clear message
// instead of failing on first use. Records are owned here and live as long as
// the database.
class ConfigDatabase {
public:
    using Factory = std::function<std::unique_ptr<ConfigRecord>()>;

    ConfigDatabase();
    ~ConfigDatabase();
    ConfigDatabase(const ConfigDatabase&) = delete;
    ConfigDatabase& operator=(const ConfigDatabase&) = delete;

    // `typeName` is what the files write as "$type".
    template <class T>
    void RegisterType(std::string typeName) {
        RegisterFactory(std::move(typeName), typeid(T), [] { return std::make_unique<T>(); });
    }
    void RegisterFactory(std::string typeName, std::type_index type, Factory factory);

    // Parses every *.json file of `folder`, then builds every record. Throws a
    // ConfigError for the first problem found; the database is then empty.
    void Load(const std::string& folder);
    // As Load, from (file name, text) pairs in place of a folder's files;
    // `folder` only says in messages where they came from.
    void LoadTexts(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files);

    ConfigRecord* Find(std::string_view assetName) const;
    // The record of that name and type; a ConfigError when there is none.
    template <class T>
    T& Get(std::string_view assetName) const {
        ConfigRecord* record = Find(assetName);
        if (!record) ThrowMissing(assetName);
        T* typed = dynamic_cast<T*>(record);
        if (!typed) ThrowWrongType(*record, typeid(T));
        return *typed;
    }

    std::size_t Count() const;
    const std::string& Folder() const;
    // The "$type" a C++ type is registered under, else its class name.
    std::string TypeName(std::type_index type) const;

private:
    friend class RecordReader;
    struct Impl;

    // What a reference met: the record (built on demand), or nothing when no
    // file has the name, or the chain of names when it loops back on itself.
    struct Resolution {
        ConfigRecord* record = nullptr;
        std::string cycle;
    };
    Resolution Resolve(std::string_view assetName);

    [[noreturn]] void ThrowMissing(std::string_view assetName) const;
    [[noreturn]] void ThrowWrongType(const ConfigRecord& record, std::type_index expected) const;

    std::unique_ptr<Impl> _impl;
};

}  // namespace Vosk::Core::Runtime
