/*
 * Limits how many death effects a frame may show: Take grants or refuses each request, and
 * remembers granted positions so that later requests in that frame can be tested for spacing.
 */
#include "features/Vfx/DeathEffectBudget.h"

#include <algorithm>
#include <span>

#include <glm/gtx/norm.hpp>

namespace Vosk::Vfx::Runtime {

bool DeathEffectBudget::Take(glm::vec3 position, long frame) {
    if (frame != _frame) {
        _frame = frame;
        _count = 0;
    }
    if (_count == MAX_PER_FRAME) return false;
    // The first ALWAYS_SHOWN effects of a frame skip the spacing test, but their positions still
    // count against later ones.
    if (_count >= ALWAYS_SHOWN && NearOneShown(position)) return false;
    _shown[_count++] = position;
    return true;
}

bool DeathEffectBudget::NearOneShown(glm::vec3 position) const {
    const auto shown = std::span(_shown).first(_count);
    return std::any_of(shown.begin(), shown.end(), [position](const glm::vec3& other) {
        return glm::distance2(other, position) < MIN_SQR_SPACING;
    });
}

}  // namespace Vosk::Vfx::Runtime
