#pragma once
#include <string>
#include <vector>

#include "core/Config/ConfigRecord.h"
#include "features/Cards/CardModel.h"
#include "features/EnemyAI/EnemyAiReactionCase.h"

namespace Vosk::Arenas::Runtime {

// One stage of the player's progress: the wins it needs, the cards passing it gives and
// how hard the opponent plays in it.
class ArenaModel : public Core::Runtime::ConfigRecord {
public:
    int Id() const { return _id; }
    // Wins needed to pass the arena.
    int Wins() const { return _wins; }
    // The sprite's name of the arena picture.
    const std::string& Icon() const { return _icon; }
    const std::string& Name() const { return _name; }
    // When not empty, the opponent plays exactly these cards here.
    const std::vector<Cards::Runtime::CardModel*>& OverrideEnemyDeck() const { return _overrideEnemyDeck; }
    const std::vector<Cards::Runtime::CardModel*>& CardModelsYouUnlock() const { return _cardModelsYouUnlock; }
    // How fast the enemy regenerates flow compared to the player.
    float EnemyFlowSpeedMultiplier() const { return _enemyFlowSpeedMultiplier; }
    float MaxPlayerFlow() const { return _maxPlayerFlow; }
    float MaxEnemyFlow() const { return _maxEnemyFlow; }
    // The opponent marks the cases it has fired, so the list is not read-only.
    std::vector<EnemyAI::Runtime::EnemyAiReactionCase>& EnemyAiReactionCases() { return _enemyAiReactionCases; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    int _id = 0;
    int _wins = 0;
    std::string _icon;
    std::string _name;
    std::vector<Cards::Runtime::CardModel*> _overrideEnemyDeck;
    std::vector<Cards::Runtime::CardModel*> _cardModelsYouUnlock;
    float _enemyFlowSpeedMultiplier = 1.0f;
    float _maxPlayerFlow = 0.0f;
    float _maxEnemyFlow = 0.0f;
    std::vector<EnemyAI::Runtime::EnemyAiReactionCase> _enemyAiReactionCases;
};

}  // namespace Vosk::Arenas::Runtime
