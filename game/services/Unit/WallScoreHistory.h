#pragma once
#include <cstddef>
#include <vector>

namespace Vosk::Services::Runtime {

// The wall's normalized score through one fight, one sample per INTERVAL seconds of fight
// time from its start, so fights of any frame rate give the same series. Designers read it
// to see whether a fight swung or was decided early.
class WallScoreHistory {
public:
    static constexpr float INTERVAL = 1.0f;

    // Empty and sampling again, from fight time 0.
    void Start();
    // Records `score` for every sample time reached by `fightTime`; nothing once stopped.
    void Sample(float fightTime, float score);
    // Once the fight is decided the wall slides away: that is no longer a score.
    void Stop() { _running = false; }

    const std::vector<float>& Scores() const { return _scores; }

private:
    // Room for a whole timed fight and its end without growing during play.
    static constexpr std::size_t RESERVED_SAMPLES = 256;

    std::vector<float> _scores;
    bool _running = false;
};

}  // namespace Vosk::Services::Runtime
