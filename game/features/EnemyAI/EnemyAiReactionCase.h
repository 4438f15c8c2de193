#pragma once
#include <vector>

#include "features/EnemyAI/EnemyAiReaction.h"
#include "features/EnemyAI/EnemyAiReactionCondition.h"

namespace Vosk::EnemyAI::Runtime {

// A situation of the fight and the boosts the opponent answers it with, once per fight.
class EnemyAiReactionCase {
public:
    const EnemyAiReactionCondition& Condition() const { return _condition; }
    const std::vector<EnemyAiReaction*>& Reactions() const { return _reactions; }
    // Runtime only: whether the case has fired in this fight.
    bool DidTrigger = false;

    void Read(Core::Runtime::RecordReader& reader);

private:
    EnemyAiReactionCondition _condition;
    std::vector<EnemyAiReaction*> _reactions;
};

}  // namespace Vosk::EnemyAI::Runtime
