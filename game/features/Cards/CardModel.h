#pragma once
#include <string>

#include "core/Config/ConfigRecord.h"
#include "features/Cards/CardType.h"
#include "features/Cards/ICardable.h"

namespace Vosk::Core::Runtime {
class RecordReader;
}

namespace Vosk::Cards::Runtime {

// The common base of every card definition (gates and magic).
class CardModel : public Core::Runtime::ConfigRecord, public ICardable {
public:
    int Id() const override { return _id; }
    const std::string& Name() const override { return _name; }
    const std::string& Icon() const override { return _icon; }
    virtual Cards::Runtime::CardType CardType() const { return _cardType; }
    // Flow cost.
    virtual int Price() const = 0;
    // Weight in the hand draw.
    virtual float RollWeight() const { return _rollWeight; }
    // Cards with this flag leave the hand while no gate can be placed.
    virtual bool IsGate() const { return _isGate; }

protected:
    // The fields every card definition shares, under the names the files use.
    void ReadCardFields(Core::Runtime::RecordReader& reader);

private:
    int _id = 0;
    std::string _name;
    std::string _icon;
    Cards::Runtime::CardType _cardType = Cards::Runtime::CardType::DRAG_DROP;
    float _rollWeight = 1.0f;
    bool _isGate = false;
};

}  // namespace Vosk::Cards::Runtime
