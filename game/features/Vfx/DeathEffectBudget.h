#pragma once
#include <array>
#include <cstddef>

#include <glm/vec3.hpp>

namespace Vosk::Vfx::Runtime {

// How many unit deaths one frame shows an effect for. A blast over a packed
// crowd kills hundreds of units at once; past a few dozen bursts the player
// sees one cloud either way, while every burst costs a pooled effect and its
// particles. A fight's usual handful of deaths a frame all show theirs;
// past that, the frame's effects go to deaths at least a metre from those
// already shown, so a blast still shows bursts over its area rather than a
// pile on one spot.
class DeathEffectBudget {
public:
    static constexpr std::size_t ALWAYS_SHOWN = 8;
    static constexpr std::size_t MAX_PER_FRAME = 48;
    static constexpr float MIN_SQR_SPACING = 1.0f;

    // Whether the death at `position` in `frame` shows its effect; it then counts against the frame.
    bool Take(glm::vec3 position, long frame);
    // No death of `frame` shows its effect any more, wherever it is.
    bool Spent(long frame) const { return frame == _frame && _count == MAX_PER_FRAME; }

private:
    bool NearOneShown(glm::vec3 position) const;

    long _frame = -1;
    std::size_t _count = 0;
    std::array<glm::vec3, MAX_PER_FRAME> _shown{};
};

}  // namespace Vosk::Vfx::Runtime
