#pragma once

namespace Vosk::Core::Runtime {
class RecordReader;
}

namespace Vosk::EnemyAI::Runtime {

// The situation an opponent reacts to: a wall score threshold early in the fight.
class EnemyAiReactionCondition {
public:
    // Wall score threshold, 0 to 1.
    float Eval() const { return _eval; }
    // Seconds of fight time.
    float Time() const { return _time; }

    // True while currentTime is before the time limit and the score is beyond the threshold:
    // below it for a threshold under one half (the opponent leads), above it otherwise
    // (the player leads).
    bool Evaluate(float currentEval, float currentTime) const;

    void Read(Core::Runtime::RecordReader& reader);

private:
    float _eval = 0.0f;
    float _time = 0.0f;
};

}  // namespace Vosk::EnemyAI::Runtime
