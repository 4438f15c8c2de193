#pragma once
#include <concepts>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data-persistence/JsonText.h"
#include "data-persistence/SaveFiles.h"
#include "vosk/engine/Files.h"

namespace Vosk::DataPersistence::Runtime {

// What a stored record provides: a fresh value with its defaults, its members
// written as keys of a JSON object, and a read of the keys it knows (false,
// with `error` set, when a known key holds the wrong kind of value).
template <class T>
concept JsonRecord = std::default_initializable<T> &&
                     requires(T& record, const T& constRecord, nlohmann::ordered_json& out,
                              const nlohmann::ordered_json& in, std::string& error) {
                         { constRecord.Write(out) } -> std::same_as<void>;
                         { record.Read(in, error) } -> std::same_as<bool>;
                     };

// Writes one record to a text file in the persistent data folder and reads it back.
template <JsonRecord T>
class DataPersistence {
public:
    static void Save(const T& data, const std::string& folder, const std::string& file) {
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        data.Write(json);
        SaveFiles::WriteText(GetFilePath(folder), GetFilePath(folder, file), JsonText::Write(json));
    }

    // Nothing when there is no readable record: no folder, no file yet, or a
    // file that is not this record (that one is moved aside first).
    static std::optional<T> Load(const std::string& folder, const std::string& file) {
        const std::string path = GetFilePath(folder, file);
        nlohmann::ordered_json json;
        if (!SaveFiles::ReadObject(GetFilePath(folder), path, json)) return std::nullopt;
        T record;
        std::string error;
        if (record.Read(json, error)) return record;
        SaveFiles::SetAside(path, error);
        return std::nullopt;
    }

    // The file "<fileName>.txt" in the folder, or the folder itself when no file is named.
    static std::string GetFilePath(const std::string& folderName, const std::string& fileName = "") {
        const std::string folderPath = Vosk::Engine::Files::Join(Vosk::Engine::Files::PersistentDataPath(), folderName);
        if (fileName.empty()) return folderPath;
        return Vosk::Engine::Files::Join(folderPath, fileName + ".txt");
    }
};

}  // namespace Vosk::DataPersistence::Runtime
