/*
 * Stores the magic card along with its price as text; the price is read during construction, so
 * the pointer must not be null.
 */
#include "features/UI/PickMagicCardUIViewModel.h"

#include "features/Magic/MagicModel.h"

namespace Vosk::UI::Runtime {

PickMagicCardUIViewModel::PickMagicCardUIViewModel(Magic::Runtime::MagicModel* magicModel)
    : PickCardUIViewModel(magicModel), MagicModel(magicModel), PriceText(std::to_string(magicModel->Price())) {}

}  // namespace Vosk::UI::Runtime
