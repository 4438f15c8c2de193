/*
 * Accepts any card pointer: the dynamic_cast leaves GateModel null for a card that is no gate, and
 * a null card gets an empty price text.
 */
#include "features/UI/PickGateCardUIViewModel.h"

#include "features/Gates/GateModel.h"

namespace Vosk::UI::Runtime {

PickGateCardUIViewModel::PickGateCardUIViewModel(Cards::Runtime::CardModel* cardModel)
    : PickCardUIViewModel(cardModel),
      GateModel(dynamic_cast<Gates::Runtime::GateModel*>(cardModel)),
      PriceText(cardModel ? std::to_string(cardModel->Price()) : std::string()) {}

}  // namespace Vosk::UI::Runtime
