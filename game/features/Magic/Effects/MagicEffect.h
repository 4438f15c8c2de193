#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::Core::Runtime {
class RecordReader;
}

namespace Vosk::Magic::Runtime {

// The work of one magic card. One effect record per definition, shared by every use of
// the card, the player's and the opponent's.
class MagicEffect : public Core::Runtime::ConfigRecord {
public:
    // Flow cost.
    int Price() const { return _price; }

protected:
    void ReadPrice(Core::Runtime::RecordReader& reader);

private:
    int _price = 0;
};

}  // namespace Vosk::Magic::Runtime
