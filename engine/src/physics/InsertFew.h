#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "StepPair.h"

namespace Vosk::Engine {

// Puts `few` pairs, in order themselves, into the many of `pairs`, which are
// in the order `ahead(p, x)` tells (whether p stays ahead of x). Each is placed
// by a search, from the last one back, and the runs between them are moved
// whole: the many move once, where a merge would copy them all.
template <class Ahead>
void InsertFew(const std::vector<StepPair>& few, std::vector<StepPair>& pairs, Ahead&& ahead) {
    const std::size_t old = pairs.size();
    pairs.resize(old + few.size());
    StepPair* row = pairs.data();
    std::size_t end = old;
    for (std::size_t k = few.size(); k-- > 0;) {
        const StepPair& pair = few[k];
        const StepPair* at = std::partition_point(row, row + end, [&](const StepPair& p) { return ahead(p, pair); });
        const auto place = static_cast<std::size_t>(at - row);
        std::copy_backward(row + place, row + end, row + end + k + 1);
        row[place + k] = pair;
        end = place;
    }
}

}  // namespace Vosk::Engine
