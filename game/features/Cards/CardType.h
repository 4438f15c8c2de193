#pragma once
#include <cstdint>

namespace Vosk::Cards::Runtime {

// Picks the card-type icon of a hand slot and, for magic, the side a card may be dropped on.
enum class CardType : std::int32_t {
    DRAG_DROP = 0,
    OFFENSIVE = 1,
};

}  // namespace Vosk::Cards::Runtime
