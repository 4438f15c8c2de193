#pragma once
#include <string>

#include "features/UI/PickCardUIViewModel.h"

namespace Vosk::Gates::Runtime {
class GateModel;
}

namespace Vosk::UI::Runtime {

// A gate face: the gate and its price as the card prints it.
class PickGateCardUIViewModel : public PickCardUIViewModel {
public:
    // A card model that is no gate leaves GateModel empty; the face then shows only the price.
    explicit PickGateCardUIViewModel(Cards::Runtime::CardModel* cardModel);

    Gates::Runtime::GateModel* const GateModel;
    const std::string PriceText;
};

}  // namespace Vosk::UI::Runtime
