#pragma once
#include <vector>

#include "core/Config/ConfigRecord.h"
#include "features/Cards/CardModel.h"

namespace Vosk::Services::Runtime {

// Designer tuning of CardService, asset "CFG_CardServiceSettings".
class CardServiceSettings : public Core::Runtime::ConfigRecord {
public:
    // The deck a new player starts with; its length is the number of deck slots.
    const std::vector<Cards::Runtime::CardModel*>& DefaultSelectedCards() const { return _defaultSelectedCards; }
    // Every card definition. The order pairs definitions with stored card records, so new
    // cards go at the end.
    const std::vector<Cards::Runtime::CardModel*>& Models() const { return _models; }
    float WeightDecreasePerDuplicate() const { return _weightDecreasePerDuplicate; }
    // Flow set when a card is unlocked.
    float InitialFlow() const { return _initialFlow; }
    float FlowRegenerationPerSecond() const { return _flowRegenerationPerSecond; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::vector<Cards::Runtime::CardModel*> _defaultSelectedCards;
    std::vector<Cards::Runtime::CardModel*> _models;
    float _weightDecreasePerDuplicate = 0.0f;
    float _initialFlow = 0.0f;
    float _flowRegenerationPerSecond = 0.0f;
};

}  // namespace Vosk::Services::Runtime
