#pragma once
#include <string>

#include "features/UI/PickCardUIViewModel.h"

namespace Vosk::Magic::Runtime {
class MagicModel;
}

namespace Vosk::UI::Runtime {

// A magic face: the magic card and its price as the card prints it.
class PickMagicCardUIViewModel : public PickCardUIViewModel {
public:
    explicit PickMagicCardUIViewModel(Magic::Runtime::MagicModel* magicModel);

    Magic::Runtime::MagicModel* const MagicModel;
    const std::string PriceText;
};

}  // namespace Vosk::UI::Runtime
