#pragma once
#include <string>

#include "features/Cards/CardModel.h"
#include "features/Gates/GateType.h"

namespace Vosk::Gates::Runtime {

// A gate card: the gate it places, how many cells of a grid row it covers and what it does.
class GateModel : public Cards::Runtime::CardModel {
public:
    static constexpr int MIN_SIZE = 1;
    static constexpr int MAX_SIZE = 3;

    int Price() const override { return _price; }
    // The name of the template instantiated for every placed gate.
    const std::string& Template() const { return _template; }
    int Size() const { return _size; }
    GateType Type() const { return _type; }
    float ModifierValue() const { return _modifierValue; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    int _price = 0;
    std::string _template;
    int _size = MIN_SIZE;
    GateType _type = GateType::MULTIPLY;
    float _modifierValue = 0.0f;
};

}  // namespace Vosk::Gates::Runtime
