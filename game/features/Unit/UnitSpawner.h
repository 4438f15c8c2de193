#pragma once
#include <functional>

#include <glm/vec3.hpp>

namespace Vosk::Units::Runtime {

class UnitSpawnerSettings;
class UnitSpawnerView;

// One side's cannon: counts down to the next shot, numbers the shots (every
// n-th is grande) and shortens the player's interval as flow is spent. A new
// spawner is made for every loaded map, so shot numbering restarts each fight.
class UnitSpawner {
public:
    using SpawnUnit = std::function<void(glm::vec3 position, bool isGrande)>;

    static void InitStatic(UnitSpawnerSettings* settings);
    static UnitSpawnerSettings* Settings() { return _settings; }

    UnitSpawner(UnitSpawnerView* view, SpawnUnit spawnUnit);

    void Tick(float deltaTime, bool isMoving);
    // Also the entry of an overclock, which calls it with extra time each frame.
    void DecreaseSpawnTimer(float deltaTime);
    void SetActive(bool value) { _isActive = value; }
    void UpdateGrandeUnitSpawnTime();
    void HandleFlowSpent(float amount);
    void SetSpawnTime(float value);
    void SetGrandeUnitFrequency(int value);

    float SpawnTime() const;
    UnitSpawnerView* View() const { return _view; }
    bool IsActive() const { return _isActive; }
    int SpawnCounter() const { return _spawnCounter; }
    float SpawnTimer() const { return _spawnTimer; }
    float FlowSpent() const { return _flowSpent; }
    float SpawnTimeDecrease() const { return _spawnTimeDecrease; }

private:
    static UnitSpawnerSettings* _settings;

    UnitSpawnerView* _view;
    SpawnUnit _spawnUnit;
    float _spawnTimer = 0.0f;
    int _spawnCounter = 0;
    float _flowSpent = 0.0f;
    float _spawnTimeDecrease = 0.0f;
    bool _isActive = true;
};

}  // namespace Vosk::Units::Runtime
