#pragma once
#include <deque>
#include <unordered_set>
#include <vector>

#include <glm/gtx/norm.hpp>

#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Tests {

// The pushing cluster found the plain way: a queue that starts with the
// contact units and a set of taken units; every unit taken from the queue is
// compared with every unit of the field list, which enqueues the ones in
// reach. Quadratic in the units on the field; the fast search must give
// exactly its units in exactly its order.
inline void ReferencePushingCluster(const std::vector<Units::Runtime::Unit*>& all,
                                    const std::vector<Units::Runtime::Unit*>& contacts,
                                    std::vector<Units::Runtime::Unit*>& cluster) {
    constexpr float SQR_REACH = 1.1f;
    cluster.clear();
    std::deque<Units::Runtime::Unit*> queue(contacts.begin(), contacts.end());
    std::unordered_set<const Units::Runtime::Unit*> taken;
    while (!queue.empty()) {
        Units::Runtime::Unit* unit = queue.front();
        queue.pop_front();
        if (!unit->IsAlive() || !unit->View() || taken.count(unit)) continue;
        taken.insert(unit);
        cluster.push_back(unit);
        const glm::vec3 position = unit->View()->transform().Position();
        for (Units::Runtime::Unit* other : all) {
            if (!other->IsAlive() || !other->View() || other == unit || taken.count(other)) continue;
            if (glm::distance2(position, other->View()->transform().Position()) <= SQR_REACH) queue.push_back(other);
        }
    }
}

}  // namespace Vosk::Tests
