#pragma once

namespace Vosk::Units::Runtime {

// How a fight ended: won (true, false), lost (false, false) or surrendered (false, true).
struct FightEndedParams {
    bool YouWon = false;
    bool WasSurrendered = false;
};

}  // namespace Vosk::Units::Runtime
