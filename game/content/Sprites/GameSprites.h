#pragma once

namespace Vosk::Content::Runtime {

// Every picture of the game's screens, one atlas per screen (common shapes,
// card hand, menu, profile icons, units, tutorial), registered by name with
// the sprite library. Each atlas paints itself the first time one of its
// sprites is asked for.
class GameSprites {
public:
    static void Register();
};

}  // namespace Vosk::Content::Runtime
