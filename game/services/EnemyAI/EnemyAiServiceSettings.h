#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::EnemyAI::Runtime {
class EnemyAiCharacterModel;
}

namespace Vosk::Services::Runtime {

// Designer tuning of EnemyAiService, asset "CFG_EnemyAiServiceSettings".
class EnemyAiServiceSettings : public Core::Runtime::ConfigRecord {
public:
    void Read(Core::Runtime::RecordReader& reader) override;

    // One is chosen at random at every map load.
    const std::vector<EnemyAI::Runtime::EnemyAiCharacterModel*>& EnemyAiCharacterModels() const {
        return _enemyAiCharacterModels;
    }
    // Flow at the start of a fight, capped at the arena's maximum.
    float InitialFlow() const { return _initialFlow; }
    float FlowRegenerationPerSecond() const { return _flowRegenerationPerSecond; }
    // Seconds between two gate moves, drawn from [x, y].
    glm::vec2 MinMaxMoveGateTime() const { return _minMaxMoveGateTime; }
    // Share of the move chance, 0 to 1, that goes to multiply gates.
    float MoveMultiplierGateWeight() const { return _moveMultiplierGateWeight; }
    // Seconds before a card that could not be used is tried again.
    float TryUseCardTime() const { return _tryUseCardTime; }
    // Fewest player units a meteor target must gather.
    int MinUnitsForMeteor() const { return _minUnitsForMeteor; }
    // Retries of one card before it is given up.
    int MaxFailsToUseCard() const { return _maxFailsToUseCard; }

private:
    std::vector<EnemyAI::Runtime::EnemyAiCharacterModel*> _enemyAiCharacterModels;
    float _initialFlow = 0.0f;
    float _flowRegenerationPerSecond = 0.5f;
    glm::vec2 _minMaxMoveGateTime{10.0f, 20.0f};
    float _moveMultiplierGateWeight = 0.5f;
    float _tryUseCardTime = 1.0f;
    int _minUnitsForMeteor = 3;
    int _maxFailsToUseCard = 2;
};

}  // namespace Vosk::Services::Runtime
