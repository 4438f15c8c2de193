#pragma once

namespace Vosk::Content::Runtime {

// The fight screen's templates: the HUD, the card hand and the can't-afford pop.
class FightHUDTemplates {
public:
    static void Register();
};

}  // namespace Vosk::Content::Runtime
