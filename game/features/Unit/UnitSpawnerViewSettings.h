/*
 * Holds the movement values that every cannon view reads through one shared pointer; the defaults
 * below stand until Read replaces them.
 */
#pragma once
#include <glm/vec2.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Units::Runtime {

// How the cannons wander. Asset "CFG_UnitSpawnerViewSettings".
class UnitSpawnerViewSettings : public Core::Runtime::ConfigRecord {
public:
    float MovementSpeed() const { return _movementSpeed; }
    float PerFrameTurnChance() const { return _perFrameTurnChance; }
    glm::vec2 AfterTurnMinMaxDelay() const { return _afterTurnMinMaxDelay; }
    float MaxXPosition() const { return _maxXPosition; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    float _movementSpeed = 2.0f;
    float _perFrameTurnChance = 0.02f;
    // x is the shortest and y the longest time after a turn during which no random turn happens.
    glm::vec2 _afterTurnMinMaxDelay{0.5f, 1.5f};
    float _maxXPosition = 4.0f;
};

}  // namespace Vosk::Units::Runtime
