/*
 * Each setter stores its balance and then calls Save. Write and Read must keep the same two keys,
 * or a stored balance would not be found again.
 */
#include "services/Currencies/CurrencyServiceSaveData.h"

#include "data-persistence/JsonFields.h"

namespace Vosk::Services::Runtime {
using Vosk::DataPersistence::Runtime::JsonFields;

void CurrencyServiceSaveData::SetGold(int value) {
    _gold = value;
    Save();
}

void CurrencyServiceSaveData::SetDiamonds(int value) {
    _diamonds = value;
    Save();
}

void CurrencyServiceSaveData::Write(nlohmann::ordered_json& json) const {
    json["_gold"] = _gold;
    json["_diamonds"] = _diamonds;
}

bool CurrencyServiceSaveData::Read(const nlohmann::ordered_json& json, std::string& error) {
    JsonFields fields(json, error);
    // Stops at the first failure: if "_gold" cannot be read, "_diamonds" is not tried.
    return fields.Read("_gold", _gold) && fields.Read("_diamonds", _diamonds);
}

}  // namespace Vosk::Services::Runtime
