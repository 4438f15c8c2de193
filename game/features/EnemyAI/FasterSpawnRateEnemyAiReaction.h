#pragma once
#include <functional>

#include "features/EnemyAI/EnemyAiReaction.h"

namespace Vosk::Core::Runtime {
class RecordReader;
}

namespace Vosk::EnemyAI::Runtime {

// Makes the opponent's cannon fire faster for a while.
class FasterSpawnRateEnemyAiReaction : public EnemyAiReaction {
public:
    // Called with (duration, multiplier).
    static void InitStatic(std::function<void(float, float)> endAction);

    float Multiplier() const { return _multiplier; }
    float Duration() const { return _duration; }

    void Read(Core::Runtime::RecordReader& reader) override;
    void Execute() override;

private:
    float _multiplier = 1.0f;
    float _duration = 0.0f;
};

}  // namespace Vosk::EnemyAI::Runtime
