/*
 * Converts one card record to and from JSON, using the same three keys both ways.
 */
#include "features/Cards/CardSaveData.h"

#include "data-persistence/JsonFields.h"

namespace Vosk::Cards::Runtime {

void CardSaveData::Write(nlohmann::ordered_json& json) const {
    json["id"] = id;
    json["level"] = level;
    json["isLocked"] = isLocked;
}

std::shared_ptr<CardSaveData> CardSaveData::FromJson(const nlohmann::ordered_json& json, std::string& error) {
    int id = 0;
    int level = 0;
    bool isLocked = false;
    Vosk::DataPersistence::Runtime::JsonFields fields(json, error);
    // Reads stop at the first failure and give null, so no half-filled record gets out.
    if (!fields.Read("id", id) || !fields.Read("level", level) || !fields.Read("isLocked", isLocked)) return nullptr;
    return std::make_shared<CardSaveData>(id, level, isLocked);
}

}  // namespace Vosk::Cards::Runtime
