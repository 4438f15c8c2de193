#pragma once
#include <cstdint>

namespace Vosk::Engine {

// The game's one seedable random source. Integer ranges exclude the top,
// float ranges include both ends. Our own generator keeps a seed's sequence the
// same on every platform and standard library.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static std::uint64_t Seed();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1], both ends included
    static std::uint32_t NextUInt();
    // Where the game's stream stands, without drawing from it: two runs that drew
    // differently tell apart here.
    static std::uint64_t StateDigest();
    // A second stream, seeded with the first, for what only shows on screen:
    // drawing from it never changes what the game's own stream gives next.
    static float CosmeticRange(float minInclusive, float maxInclusive);
};

}  // namespace Vosk::Engine
