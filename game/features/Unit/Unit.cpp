/*
 * Spawns, upgrades, hurts and retires units, reusing their objects through a pool. Create takes an
 * object from the pool, and Init gives it its own copy of a model's stats and a new view. TierUp
 * and the Add methods then change those copies and leave the model alone. Lethal damage ends in
 * Destroy, which drops the view and queues the object for reuse. The settings and both callbacks
 * are shared by all units, and InitStatic must supply the settings before a unit is hurt or raised
 * a tier.
 */
#include "features/Unit/Unit.h"

#include <algorithm>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "core/Helpers/RingQueue.h"
#include "features/Unit/UnitModel.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Units::Runtime {
namespace {

struct UnitPool {
    // Owns the units through pointers, so growing this vector never moves a Unit that others point
    // to.
    std::vector<std::unique_ptr<Unit>> all;
    Core::Runtime::RingQueue<Unit*> free;
};

UnitPool& Pool() {
    static UnitPool pool;
    return pool;
}

const glm::vec3 PLAYER_DIRECTION{0.0f, 0.0f, 1.0f};
const glm::vec3 ENEMY_DIRECTION{0.0f, 0.0f, -1.0f};
// Components run w, x, y, z. The half turn below is w = cos 90° = 0 and y = sin 90° = 1.
const glm::quat NO_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};
// Half a turn about the vertical axis: opponent units face the player's side.
const glm::quat ENEMY_ROTATION{0.0f, 0.0f, 1.0f, 0.0f};

}  // namespace

UnitSettings* Unit::_settings = nullptr;
Unit::Callback Unit::_onUnitSpedUp;
Unit::Callback Unit::_onUnitDied;

void Unit::InitStatic(UnitSettings* settings, Callback onUnitSpedUp, Callback onUnitDied) {
    _settings = settings;
    _onUnitSpedUp = std::move(onUnitSpedUp);
    _onUnitDied = std::move(onUnitDied);
}

Unit* Unit::Create(UnitModel* model, glm::vec3 position, const std::vector<Gates::Runtime::Gate*>& passedGates) {
    return TakeFromPool()->Init(model, position, passedGates);
}

Unit* Unit::Create(Unit* original, glm::vec3 position) {
    // The original must still be out of the pool, since Destroy clears the model read here.
    return TakeFromPool()->Init(original->Model(), position, original->PassedGates);
}

std::size_t Unit::PoolCount() { return Pool().free.Count(); }

std::size_t Unit::CreatedCount() { return Pool().all.size(); }

Unit* Unit::TakeFromPool() {
    UnitPool& pool = Pool();
    if (!pool.free.Empty()) return pool.free.Dequeue();
    pool.all.push_back(std::make_unique<Unit>());
    pool.all.back()->PassedGates.reserve(PASSED_GATES_CAPACITY);
    return pool.all.back().get();
}

Unit* Unit::Init(UnitModel* model, glm::vec3 position, const std::vector<Gates::Runtime::Gate*>& passedGates) {
    // The pool outlives a fight and its models: a unit must not keep a model of
    // an earlier life, which may be gone by the time this one ends.
    _originalModel = model;
    ++_generation;
    Tier = model->Tier();
    MaxHealth = Health = model->Health();
    MovementSpeed = model->MovementSpeed();
    PushPower = model->PushPower();
    _model = model;
    MoveDirection = model->IsEnemy() ? ENEMY_DIRECTION : PLAYER_DIRECTION;
    const glm::quat rotation = model->IsEnemy() ? ENEMY_ROTATION : NO_ROTATION;
    _view = UnitView::Create(model->Template(), position, rotation, this);
    LerpHeadScale();
    // Copying into the list the object already has keeps its buffer: no allocation per spawn.
    PassedGates.assign(passedGates.begin(), passedGates.end());
    StunTime = 0.0f;
    return this;
}

void Unit::UpdateModel(UnitModel* model) {
    if (_model && !IsAlive()) return;
    // Adding the difference between models keeps bonuses: 12 health on a 10-health model becomes
    // 17 on a 15-health one.
    Health += model->Health() - _model->Health();
    MovementSpeed += model->MovementSpeed() - _model->MovementSpeed();
    PushPower += model->PushPower() - _model->PushPower();
    // Current health becomes the new full mark, so the head scale restarts from 0 even for a hurt
    // unit.
    MaxHealth = Health;
    LerpHeadScale();
    _model = model;
    if (UnitView* view = View()) view->UpdateBodyLayer();
}

void Unit::TierUp() {
    // The limit comes from Tiers for both sides, so EnemyTiers needs at least as many entries.
    if (!_model || Tier >= MaxTier()) return;
    ++Tier;
    const auto& row = IsEnemy() ? _settings->EnemyTiers() : _settings->Tiers();
    UnitModel* next = row[static_cast<std::size_t>(Tier)];
    UpdateModel(next);
    UnitView* old = View();
    if (!old) return;
    const glm::vec3 position = old->transform().Position();
    const glm::quat rotation = old->transform().Rotation();
    old->Destroy();
    _view = UnitView::Create(next->Template(), position, rotation, this);
    LerpHeadScale();
}

void Unit::AddHealth(float amount) {
    Health += amount;
    // The maximum moves only when health passes it: 4 of 10 plus 3 gives 7 of 10, but 9 of 10 plus
    // 3 gives 12 of 12.
    MaxHealth = std::max(MaxHealth, Health);
    LerpHeadScale();
    if (UnitView* view = View()) view->UpdateBodyLayer();
}

void Unit::TakeDamage(float damage) {
    if (!IsAlive()) return;
    Health -= damage;
    if (Health <= 0.0f) {
        // Runs before Destroy, while the unit still has its model and view for the callback to
        // read.
        if (_onUnitDied) _onUnitDied(this);
        Destroy();
        return;
    }
    LerpHeadScale();
    if (Health <= MaxHealth * _settings->BlinkHealthThreshold()) {
        if (UnitView* view = View()) view->Blink();
    }
}

void Unit::AddSpeed(float amount) {
    MovementSpeed += amount;
    if (_onUnitSpedUp) _onUnitSpedUp(this);
}

void Unit::AddPushPower(float amount) {
    PushPower += amount;
    if (UnitView* view = View()) view->ShowPowerUpOutline();
}

void Unit::LerpHeadScale() {
    UnitView* view = View();
    if (!IsAlive() || !view) return;
    // Passes the share of health lost: 0 when full, 0.75 at 3 of 12.
    view->LerpHeadScale(1.0f - Health / MaxHealth);
}

void Unit::Destroy() {
    // A unit already in the pool must not be queued twice: two spawns would share it.
    if (!_model) return;
    if (UnitView* view = View()) view->Destroy();
    Pool().free.Enqueue(this);
    _model = nullptr;
    _view = nullptr;
    MaxHealth = Health = _originalModel->Health();
    MovementSpeed = _originalModel->MovementSpeed();
    PushPower = _originalModel->PushPower();
    Tier = _originalModel->Tier();
    LeftGrid = false;
}

void Unit::ForgetView(const UnitView* view) {
    // The comparison keeps a late call from a replaced view from clearing its successor.
    if (_view == view) _view = nullptr;
}

// A unit in the pool has no model; it still belongs to the side it was last spawned on.
int Unit::Id() const { return (_model ? _model : _originalModel)->Id(); }

bool Unit::IsEnemy() const { return (_model ? _model : _originalModel)->IsEnemy(); }

bool Unit::IsGrande() const { return Tier > UnitSettings::LAST_ORDINARY_TIER; }

// With no tiers this is -1, and TierUp then does nothing.
int Unit::MaxTier() { return static_cast<int>(_settings->Tiers().size()) - 1; }

}  // namespace Vosk::Units::Runtime
