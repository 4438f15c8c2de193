/*
 * Turns scores reported at uneven times into evenly spaced samples: a first call at 2.5 seconds
 * stores its score three times, for 0, 1 and 2.
 */
#include "services/Unit/WallScoreHistory.h"

namespace Vosk::Services::Runtime {

void WallScoreHistory::Start() {
    _scores.clear();
    _scores.reserve(RESERVED_SAMPLES);
    _running = true;
}

void WallScoreHistory::Sample(float fightTime, float score) {
    if (!_running) return;
    while (static_cast<float>(_scores.size()) * INTERVAL <= fightTime) _scores.push_back(score);
}

}  // namespace Vosk::Services::Runtime
