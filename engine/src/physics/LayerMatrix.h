#pragma once
#include <array>
#include <cstdint>

namespace Vosk::Engine {

// Which pairs of the 32 layers ignore each other; symmetric, all colliding by default.
class LayerMatrix {
public:
    static constexpr int LAYER_COUNT = 32;

    // Layer -1 becomes 0 and 40 becomes 31, keeping shifts and row indices in range.
    static int Clamp(int layer) { return layer < 0 ? 0 : (layer >= LAYER_COUNT ? LAYER_COUNT - 1 : layer); }

    void SetIgnore(int a, int b, bool ignore) {
        a = Clamp(a);
        b = Clamp(b);
        SetBit(a, b, ignore);
        SetBit(b, a, ignore);
        ++_changes;
    }
    bool Ignores(int a, int b) const { return (_ignored[Clamp(a)] >> Clamp(b)) & 1u; }
    // Counts the calls to SetIgnore, so a verdict kept from an earlier step knows when it may be stale.
    std::uint32_t Changes() const { return _changes; }

private:
    void SetBit(int row, int column, bool on) {
        // Needs a column already clamped, since shifting by 32 is undefined.
        const std::uint32_t bit = 1u << column;
        _ignored[row] = on ? (_ignored[row] | bit) : (_ignored[row] & ~bit);
    }

    std::array<std::uint32_t, LAYER_COUNT> _ignored{};
    std::uint32_t _changes = 0;
};

}  // namespace Vosk::Engine
