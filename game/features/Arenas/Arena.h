#pragma once
#include <memory>
#include <string>
#include <vector>

#include "features/Arenas/ArenaModel.h"
#include "features/Arenas/ArenaSaveData.h"

namespace Vosk::Arenas::Runtime {

// An arena as it is being played: its definition and the player's stored wins in it.
class Arena {
public:
    // Without a stored entry the arena starts a new one with no wins.
    Arena(ArenaModel* model, std::shared_ptr<ArenaSaveData> saveData = nullptr);

    ArenaModel* Model() const { return _model; }
    const std::shared_ptr<ArenaSaveData>& SaveData() const { return _saveData; }

    int Id() const { return _model->Id(); }
    const std::string& Icon() const { return _model->Icon(); }
    const std::string& Name() const { return _model->Name(); }
    int NeededWins() const { return _model->Wins(); }
    const std::vector<Cards::Runtime::CardModel*>& OverrideEnemyDeck() const { return _model->OverrideEnemyDeck(); }
    const std::vector<Cards::Runtime::CardModel*>& UnitModelsYouUnlock() const { return _model->CardModelsYouUnlock(); }
    float EnemyFlowSpeedMultiplier() const { return _model->EnemyFlowSpeedMultiplier(); }
    float MaxPlayerFlow() const { return _model->MaxPlayerFlow(); }
    float MaxEnemyFlow() const { return _model->MaxEnemyFlow(); }
    std::vector<EnemyAI::Runtime::EnemyAiReactionCase>& EnemyAiReactionCases() const {
        return _model->EnemyAiReactionCases();
    }

    int Wins() const { return _saveData->Wins(); }
    // Never stores more than the needed wins; the entry writes the arena file.
    void SetWins(int value);
    bool IsPassed() const { return Wins() >= NeededWins(); }

private:
    ArenaModel* _model;
    std::shared_ptr<ArenaSaveData> _saveData;
};

}  // namespace Vosk::Arenas::Runtime
