/*
 * Chooses the view model by the card's run-time type: a MagicModel gets the magic one, and
 * anything else, null included, gets the gate one, whose constructor accepts null.
 */
#include "features/UI/PickCardUIViewModel.h"

#include "features/Gates/GateModel.h"
#include "features/Magic/MagicModel.h"
#include "features/UI/PickGateCardUIViewModel.h"
#include "features/UI/PickMagicCardUIViewModel.h"

namespace Vosk::UI::Runtime {

std::shared_ptr<const PickCardUIViewModel> PickCardUIViewModel::Create(Cards::Runtime::CardModel* cardModel) {
    if (auto* magic = dynamic_cast<Magic::Runtime::MagicModel*>(cardModel)) {
        return std::make_shared<PickMagicCardUIViewModel>(magic);
    }
    return std::make_shared<PickGateCardUIViewModel>(cardModel);
}

}  // namespace Vosk::UI::Runtime
