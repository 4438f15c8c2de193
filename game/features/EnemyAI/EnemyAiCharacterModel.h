#pragma once
#include <string>
#include <vector>

#include "core/Config/ConfigRecord.h"
#include "features/Cards/CardModel.h"

namespace Vosk::EnemyAI::Runtime {

// One face of the computer opponent: the deck it plays where the arena sets none.
class EnemyAiCharacterModel : public Core::Runtime::ConfigRecord {
public:
    // For designers; no behaviour reads it.
    const std::string& Name() const { return _name; }
    const std::vector<Cards::Runtime::CardModel*>& CardModels() const { return _cardModels; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::string _name;
    std::vector<Cards::Runtime::CardModel*> _cardModels;
};

}  // namespace Vosk::EnemyAI::Runtime
