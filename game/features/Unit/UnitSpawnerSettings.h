#pragma once
#include <glm/vec2.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Units::Runtime {

// Cannon timing shared by both cannons. Asset "CFG_UnitSpawnerSettings".
class UnitSpawnerSettings : public Core::Runtime::ConfigRecord {
public:
    float SpawnTime() const { return _spawnTime; }
    int GrandeUnitFrequency() const { return _grandeUnitFrequency; }
    // (x, y): every x flow spent shortens the player's interval by y seconds.
    glm::vec2 EveryXFlowSpentDecreasesSpawnTimeByY() const { return _everyXFlowSpentDecreasesSpawnTimeByY; }

    void SetSpawnTime(float value) { _spawnTime = value; }
    void SetGrandeUnitFrequency(int value) { _grandeUnitFrequency = value; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    float _spawnTime = 2.0f;
    int _grandeUnitFrequency = 5;
    glm::vec2 _everyXFlowSpentDecreasesSpawnTimeByY{10.0f, 0.1f};
};

}  // namespace Vosk::Units::Runtime
