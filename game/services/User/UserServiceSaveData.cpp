/*
 * Stores the three profile values and saves after each setter, so changing all three in turn saves
 * three times. Write and Read must use the same keys, or a saved value would not be found again.
 */
#include "services/User/UserServiceSaveData.h"

#include "data-persistence/JsonFields.h"

namespace Vosk::Services::Runtime {
using Vosk::DataPersistence::Runtime::JsonFields;

void UserServiceSaveData::SetUsername(std::optional<std::string> value) {
    _username = std::move(value);
    Save();
}

void UserServiceSaveData::SetIconIndex(int value) {
    _iconIndex = value;
    Save();
}

void UserServiceSaveData::SetTrophies(int value) {
    _trophies = value;
    Save();
}

void UserServiceSaveData::Write(nlohmann::ordered_json& json) const {
    json["Username"] = JsonFields::ToJson(_username);
    json["IconIndex"] = _iconIndex;
    json["Trophies"] = _trophies;
}

bool UserServiceSaveData::Read(const nlohmann::ordered_json& json, std::string& error) {
    JsonFields fields(json, error);
    // Stops at the first field that fails, leaving the members after it as they were.
    return fields.Read("Username", _username) && fields.Read("IconIndex", _iconIndex) &&
           fields.Read("Trophies", _trophies);
}

}  // namespace Vosk::Services::Runtime
