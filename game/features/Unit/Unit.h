#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "features/Gates/GateForward.h"

namespace Vosk::Units::Runtime {

class UnitModel;
class UnitSettings;
class UnitView;

// One soldier on the lane. Unit objects are pooled and never freed during
// play: a unit leaves the field only through Destroy, which puts the object at
// the back of the pool with its stats reset to its first model. A destroyed
// unit therefore still counts as alive but has no view; whoever keeps a unit
// must test its view before using it.
class Unit {
public:
    using Callback = std::function<void(Unit*)>;

    // A unit walking alone meets a gate per grid row at most, but one pressed sideways in a
    // crowd on a full grid may run through several of a row; a unit object made with room for
    // this many never allocates when it passes one.
    static constexpr std::size_t PASSED_GATES_CAPACITY = 16;

    static void InitStatic(UnitSettings* settings, Callback onUnitSpedUp, Callback onUnitDied);
    // The oldest free unit, or a new one when the pool is empty, initialised.
    static Unit* Create(UnitModel* model, glm::vec3 position, const std::vector<Gates::Runtime::Gate*>& passedGates);
    // A copy has the original's model and passed gates but none of its bonuses.
    static Unit* Create(Unit* original, glm::vec3 position);
    static const UnitSettings* Settings() { return _settings; }
    static std::size_t PoolCount();
    // Every unit object made so far, on the field or in the pool.
    static std::size_t CreatedCount();

    Unit* Init(UnitModel* model, glm::vec3 position, const std::vector<Gates::Runtime::Gate*>& passedGates);
    // Switches to `model`, keeping every bonus collected on the way.
    void UpdateModel(UnitModel* model);
    void TierUp();
    void AddHealth(float amount);
    void TakeDamage(float damage);
    void AddSpeed(float amount);
    void AddPushPower(float amount);
    void LerpHeadScale();
    void Destroy();

    // Grows at every Init, so a holder can tell a reused object from the unit it knew.
    std::uint32_t Generation() const { return _generation; }
    UnitModel* OriginalModel() const { return _originalModel; }
    UnitModel* Model() const { return _model; }
    // Empty while the unit is in the pool, and once the view's object is gone.
    UnitView* View() const { return _view; }
    // Told by a view whose object goes (with its scene, say): the unit no longer has it.
    void ForgetView(const UnitView* view);

    int Id() const;
    bool IsEnemy() const;
    bool IsGrande() const;
    bool IsAlive() const { return Health > 0.0f; }
    static int MaxTier();

    std::vector<Gates::Runtime::Gate*> PassedGates;
    float MaxHealth = 0.0f;
    float Health = 0.0f;
    float MovementSpeed = 0.0f;
    float PushPower = 0.0f;
    glm::vec3 MoveDirection{0.0f, 0.0f, 1.0f};
    float StunTime = 0.0f;
    int Tier = 0;
    bool LeftGrid = false;
    // On the battlefield's lists. A unit object held past its death can still
    // be hurt, and dying again from the pool it has no list to leave.
    bool OnField = false;
    // Dead inside a death batch and still on the battlefield's lists until it closes.
    bool LeavingField = false;

private:
    static Unit* TakeFromPool();

    static UnitSettings* _settings;
    static Callback _onUnitSpedUp;
    static Callback _onUnitDied;

    std::uint32_t _generation = 0;
    UnitModel* _originalModel = nullptr;
    UnitModel* _model = nullptr;
    // A plain pointer, not a handle: the battle reads it for every unit several
    // times a tick, and its view says when it goes (ForgetView).
    UnitView* _view = nullptr;
};

}  // namespace Vosk::Units::Runtime
