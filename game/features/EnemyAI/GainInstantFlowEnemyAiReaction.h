#pragma once
#include <functional>

#include "features/EnemyAI/EnemyAiReaction.h"

namespace Vosk::Core::Runtime {
class RecordReader;
}

namespace Vosk::EnemyAI::Runtime {

// Gives the opponent flow at once.
class GainInstantFlowEnemyAiReaction : public EnemyAiReaction {
public:
    // Called with the amount.
    static void InitStatic(std::function<void(float)> endAction);

    float Amount() const { return _amount; }

    void Read(Core::Runtime::RecordReader& reader) override;
    void Execute() override;

private:
    float _amount = 0.0f;
};

}  // namespace Vosk::EnemyAI::Runtime
