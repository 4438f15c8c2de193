#pragma once
#include "core/Config/ConfigRecord.h"

namespace Vosk::EnemyAI::Runtime {

// One boost the opponent gives itself when a reaction case fires. A record of its own,
// so that one case can list reactions of different kinds.
class EnemyAiReaction : public Core::Runtime::ConfigRecord {};

}  // namespace Vosk::EnemyAI::Runtime
