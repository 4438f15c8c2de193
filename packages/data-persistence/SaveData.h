#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data-persistence/DataPersistence.h"
#include "data-persistence/SaveFiles.h"

namespace Vosk::DataPersistence::Runtime {

// The base of every save record; T is the record itself. An owner makes a
// fresh record (its constructor sets the defaults) and replaces it by Load().
template <class T>
class SaveData {
public:
    static constexpr const char* SAVE_FOLDER = SaveFiles::SAVE_FOLDER;

    virtual ~SaveData() = default;

    // The stored record, or this one when there is none to read.
    virtual T Load() const {
        std::optional<T> loaded = DataPersistence<T>::Load(SAVE_FOLDER, SaveFile());
        return loaded ? std::move(*loaded) : static_cast<const T&>(*this);
    }

    // Writes the whole record at once; a failed write is logged, never thrown.
    void Save() const { DataPersistence<T>::Save(static_cast<const T&>(*this), SAVE_FOLDER, SaveFile()); }

    virtual void Write(nlohmann::ordered_json& json) const = 0;
    virtual bool Read(const nlohmann::ordered_json& json, std::string& error) = 0;

protected:
    SaveData() = default;
    SaveData(const SaveData&) = default;
    SaveData& operator=(const SaveData&) = default;

    // The file name without its extension.
    virtual std::string SaveFile() const = 0;
};

}  // namespace Vosk::DataPersistence::Runtime
