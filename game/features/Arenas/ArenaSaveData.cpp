/*
 * Converts one arena's wins to and from JSON and tells the owner when they are set.
 */
#include "features/Arenas/ArenaSaveData.h"

#include "data-persistence/JsonFields.h"

namespace Vosk::Arenas::Runtime {

void ArenaSaveData::SetWins(int value) {
    _wins = value;
    // Called after the assignment, so the callback sees the new wins.
    if (Save) Save();
}

void ArenaSaveData::Write(nlohmann::ordered_json& json) const {
    json["Id"] = _id;
    json["Wins"] = _wins;
}

std::shared_ptr<ArenaSaveData> ArenaSaveData::FromJson(const nlohmann::ordered_json& json, std::string& error) {
    int id = 0;
    int wins = 0;
    Vosk::DataPersistence::Runtime::JsonFields fields(json, error);
    // The first failed read ends the chain, and the caller gets null.
    if (!fields.Read("Id", id) || !fields.Read("Wins", wins)) return nullptr;
    return std::make_shared<ArenaSaveData>(id, wins);
}

}  // namespace Vosk::Arenas::Runtime
