/*
 * Supplies repeatable random numbers from two separate streams, one for the game and one for
 * cosmetic effects. InitState seeds both from one number, and a static Seeder does so with 0 at
 * program start. Every draw advances its stream through Next, so the same seed and the same order
 * of calls give the same results.
 */
#include "vosk/engine/Random.h"

namespace Vosk::Engine {
namespace {
// xoshiro128** seeded through splitmix64.
struct State {
    std::uint32_t s[4];
    std::uint64_t seed;
};

State& Generator() {
    static State state = [] {
        State st{};
        return st;
    }();
    return state;
}

// Its own stream for what only shows (particles): however many effects play,
// the game's stream and so the fight stay the same.
State& CosmeticGenerator() {
    static State state{};
    return state;
}

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie between 1 and 31, since shifting a 32-bit value by 32 is undefined; Next passes 7 and
// 11.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void SeedState(State& st, std::uint64_t seed) {
    st.seed = seed;
    std::uint64_t x = seed;
    // SplitMix moves x on through its reference, so the second call gives a different value.
    const std::uint64_t a = SplitMix(x);
    const std::uint64_t b = SplitMix(x);
    st.s[0] = static_cast<std::uint32_t>(a);
    st.s[1] = static_cast<std::uint32_t>(a >> 32);
    st.s[2] = static_cast<std::uint32_t>(b);
    st.s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t Next(State& state) {
    std::uint32_t* s = state.s;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float UnitFloat(std::uint32_t bits) {
    constexpr std::uint32_t kTop = (1u << 24) - 1;
    // Uses the top 24 bits, which a float holds exactly. Dividing by 2^24 - 1 makes both 0 and 1
    // reachable.
    return static_cast<float>(bits >> 8 & kTop) / static_cast<float>(kTop);
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    SeedState(Generator(), seed);
    SeedState(CosmeticGenerator(), seed ^ 0xC0FFEE5EEDull);
    Generator().seed = seed;
}

namespace {
struct Seeder {
    Seeder() { Random::InitState(0); }
} seeder;
}  // namespace

std::uint64_t Random::Seed() { return Generator().seed; }

// Folds the game stream's state into one number without advancing it, so taking a digest doesn't
// disturb later draws.
std::uint64_t Random::StateDigest() {
    const std::uint32_t* s = Generator().s;
    return (static_cast<std::uint64_t>(s[0] ^ s[2]) << 32) ^ (static_cast<std::uint64_t>(s[1]) << 16) ^ s[3];
}

std::uint32_t Random::NextUInt() { return Next(Generator()); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span may not fit an int. Range(5, 15) has span 10, so a draw of 27
    // gives 5 + 7 = 12.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() { return UnitFloat(NextUInt()); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::CosmeticRange(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * UnitFloat(Next(CosmeticGenerator()));
}

}  // namespace Vosk::Engine
