#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Vosk::Cards::Runtime {

// One stored card, paired with a card definition by its position in the list.
// Shared with the card that uses it, so changing the card changes the record.
class CardSaveData {
public:
    CardSaveData(int id, int level, bool isLocked) : id(id), level(level), isLocked(isLocked) {}

    int id;
    int level;
    bool isLocked;

    void Write(nlohmann::ordered_json& json) const;
    // A missing key counts as 0 or false.
    static std::shared_ptr<CardSaveData> FromJson(const nlohmann::ordered_json& json, std::string& error);
};

}  // namespace Vosk::Cards::Runtime
