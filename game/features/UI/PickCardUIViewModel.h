#pragma once
#include <memory>

#include "features/Cards/CardForward.h"

namespace Vosk::UI::Runtime {

// What one hand slot shows: a card, as a gate face or a magic face.
class PickCardUIViewModel {
public:
    explicit PickCardUIViewModel(Cards::Runtime::CardModel* cardModel) : CardModel(cardModel) {}
    virtual ~PickCardUIViewModel() = default;

    // A magic face for a magic card, a gate face for every other card.
    static std::shared_ptr<const PickCardUIViewModel> Create(Cards::Runtime::CardModel* cardModel);

    Cards::Runtime::CardModel* const CardModel;
};

}  // namespace Vosk::UI::Runtime
