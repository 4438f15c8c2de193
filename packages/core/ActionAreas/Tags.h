#pragma once

namespace Vosk::Core::Runtime {

// The tags action areas react to.
struct Tags {
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* ENEMY = "Enemy";
    static constexpr const char* FAKE_PLAYER = "FakePlayer";
};

}  // namespace Vosk::Core::Runtime
