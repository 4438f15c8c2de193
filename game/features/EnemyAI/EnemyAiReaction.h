#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::EnemyAI::Runtime {

// One boost the opponent gives itself when a reaction case fires. A record of its own,
// so that one case can list reactions of different kinds. Each kind reaches the opponent
// through a static callback the service sets, so the record never knows the service.
class EnemyAiReaction : public Core::Runtime::ConfigRecord {
public:
    virtual void Execute() = 0;
};

}  // namespace Vosk::EnemyAI::Runtime
