/*
 * Runs one fight at a time: StartFight joins the tick list and loads the map, Tick advances the
 * battlefield and samples the wall score, and a decided fight passes through StageEnd and a delay
 * to EndFight, which unloads it and then announces the result. The battlefield holds the units,
 * cannons and wall, and its callbacks bring spawns, copies and deaths back here to be counted and
 * announced. Team operations turn the performer's flag into a unit list: the performer's own side
 * for help, the other side for harm. Timed effects are routines holding plain pointers into the
 * fight, so unloading stops them before anything they point to goes away.
 */
#include "services/Unit/UnitService.h"

#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "cheat-console/CheatCommandTable.h"
#include "content/UnitTemplates.h"
#include "core/DependencyInjection/TickService.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Magic/Effects/MagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Map/WallView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitModel.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitSpawner.h"
#include "features/Unit/UnitSpawnerSettings.h"
#include "features/Unit/UnitSpawnerView.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Time.h"

namespace Vosk::Services::Runtime {

using Units::Runtime::FightEndedParams;
using Units::Runtime::Unit;
using Units::Runtime::UnitModel;
using Units::Runtime::UnitSettings;
using Units::Runtime::UnitSpawner;
using Units::Runtime::UnitSpawnerView;
using Units::Runtime::UnitView;

namespace {

// Reads through the view without a test, so the caller must have checked unit.View() first.
glm::vec3 ViewPosition(const Unit& unit) { return unit.View()->transform().Position(); }

void MoveView(Unit& unit, glm::vec3 delta) {
    Engine::Transform& transform = unit.View()->transform();
    transform.SetPosition(transform.Position() + delta);
}

// Each index from the first to the last but one swaps with a uniformly drawn
// index at or after it.
void Shuffle(std::vector<Unit*>& list) {
    if (list.size() < 2) return;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        // The list size is passed as an excluded upper bound: with four units and i = 1 the draw
        // is 1, 2 or 3. Drawing i itself leaves the unit in place.
        const int j = Engine::Random::Range(static_cast<int>(i), static_cast<int>(list.size()));
        std::swap(list[i], list[static_cast<std::size_t>(j)]);
    }
}

// A walk from the back of a crowd's list reads every unit object, each lying
// apart from the others, and every first read would wait on memory: the walk
// asks for the unit some places ahead while it deals with this one.
void ReadAhead(const std::vector<Unit*>& units, std::size_t index) {
    constexpr std::size_t AHEAD = 8;
    // The test comes before the subtraction because the index is unsigned and would wrap below 8.
    // At index 20 unit 12 is fetched; units 7 to 0 were already asked for at indexes 15 to 8.
    if (index >= AHEAD) __builtin_prefetch(units[index - AHEAD]);
}

}  // namespace

// The battlefield is declared before the cheats, so it exists when they take a reference to it.
// The callbacks capture this and must not be called until the injected services and the counts are
// in place.
UnitService::UnitService()
    : _battlefield(BattlefieldCallbacks()),
      _cheats(_battlefield, [this](glm::vec3 position, bool enemies, bool isGrande) {
          enemies ? SpawnEnemyUnitFromSpawner(position, isGrande) : SpawnUnitFromSpawner(position, isGrande);
      }) {}

// A service torn down mid-fight must not stay on the tick list, which outlives it.
// The overclock and push-power timers capture this service and must not end after it.
UnitService::~UnitService() {
    Core::Runtime::TickService::UnregisterTickable(this);
    // The owner given to Run is the key here. The wall slide and the delayed EndFight run under
    // the same owner, so they are stopped too.
    Core::Runtime::VoskRoutineRunner::StopAllOf(this);
}

Units::Runtime::Battlefield::Callbacks UnitService::BattlefieldCallbacks() {
    // The lambdas fill the struct by position, so their order must follow its members: spawned,
    // copied, died, grid test.
    return {[this](Unit* unit) { CountSpawned(unit); },
            [this](Unit* copy) {
                (copy->IsEnemy() ? _enemyCounts : _playerCounts).spawned++;
                // A copy counts as spawned but raises only this event, not the spawn event of its
                // side.
                _onUnitMultiplied(copy);
            },
            [this](Unit* unit) {
                // Deaths are counted before the event, so a listener that reads the counts finds
                // this one included.
                ++(unit->IsEnemy() ? _enemyCounts : _playerCounts).died;
                (unit->IsEnemy() ? _onEnemyUnitDied : _onYourUnitDied)(unit);
            },
            [this](glm::vec3 position, bool isPlayerGrid) {
                return _mapService->IsPositionInGridArea(position, isPlayerGrid);
            }};
}

void UnitService::CountSpawned(Unit* unit) {
    ++(unit->IsEnemy() ? _enemyCounts : _playerCounts).spawned;
    (unit->IsEnemy() ? _onEnemyUnitSpawned : _onYourUnitSpawned)(unit);
}

void UnitService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    // Only _cameraService is tested for null before use. The others are used directly and must be
    // bound before a fight starts.
    f.Service("_cameraService", _cameraService)
        .Service("_cardService", _cardService)
        .Service("_enemyAiService", _enemyAiService)
        .Service("_gameTimerService", _gameTimerService)
        .Service("_gateService", _gateService)
        .Service("_hudUIService", _hudUIService)
        .Service("_mapService", _mapService)
        .Value("_settings", _settings);
}

void UnitService::HandleDependenciesInjected() {
    _cardService->OnFlowSpent() += [this](float amount) { HandleFlowSpent(amount); };
    // These callbacks are shared by the whole Unit class, so units report to this service without
    // holding a pointer to it.
    Unit::InitStatic(
        _settings->UnitSettings(), [this](Unit* unit) { HandleUnitSpedUp(unit); },
        [this](Unit* unit) { HandleUnitDied(unit); });
    UnitSpawner::InitStatic(_settings->UnitSpawnerSettings());
    UnitView::InitStatic(_settings->UnitViewSettings());
    UnitSpawnerView::InitStatic(_settings->UnitSpawnerViewSettings());
    Content::Runtime::RegisterUnitTemplates(_settings->UnitLooks(), _settings->CannonLooks());
    _saveData = _saveData.Load();
    _gameTimerService->OnOvertimeEnded() += [this] { HandleTimerEnded(); };
    _cheats.Init(_settings);
    _battlefield.SetMaxPerFramePositionDelta(_settings->MaxPerFramePositionDelta());
    // Comes after the static settings and the unit templates, so units prepared in advance can
    // rely on both.
    _battlefield.WarmPools(*_settings->UnitSettings(), _settings->InitialPoolSize(),
                           _settings->UnitSpawnerSettings()->GrandeUnitFrequency());
    // Cleared last, so nothing reported during the warm-up stays in the counts. StartFight does
    // not clear them: they add up over successive fights.
    _playerCounts = {};
    _enemyCounts = {};
}

void UnitService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    _cheats.RegisterCheatCommands(table);
}

const std::vector<UnitModel*>& UnitService::UnitModels() const { return _settings->UnitSettings()->Tiers(); }

void UnitService::StartFight() {
    // A second start would tick the battle twice a frame and pull the map from under
    // the running fight; the first fight goes on.
    if (_isFighting) {
        Engine::Log::Warning("StartFight: a fight is already running");
        return;
    }
    Core::Runtime::TickService::RegisterTickable(this);
    Core::Runtime::TickService::RegisterTickable(_enemyAiService);
    _isFighting = true;
    // Tick and EndFight measure fight time from here. It is set before the map loads and the timer
    // starts, so whatever those call back finds a running fight with a fresh clock and an empty
    // score series.
    _fightStartTime = Engine::Time::TimeSinceStart();
    _wallScores.Start();
    _mapService->LoadMap();
    _gameTimerService->StartTimer();
}

void UnitService::InitSpawners(UnitSpawnerView* playerUnitSpawner, UnitSpawnerView* enemyUnitSpawner,
                               Maps::Runtime::WallView* wallView) {
    // A null view gives no cannon on that side, which is why users of the cannons test for null.
    auto player = playerUnitSpawner ? std::make_unique<UnitSpawner>(playerUnitSpawner, [this](glm::vec3 p, bool g) {
        SpawnUnitFromSpawner(p, g);
    }) : nullptr;
    auto enemy = enemyUnitSpawner ? std::make_unique<UnitSpawner>(enemyUnitSpawner, [this](glm::vec3 p, bool g) {
        SpawnEnemyUnitFromSpawner(p, g);
    }) : nullptr;
    _battlefield.SetCannons(std::move(player), std::move(enemy));
    // The wall is stored before its handlers are attached, because HandleWallMoved does nothing
    // while Wall() is null.
    _battlefield.SetWall(wallView);
    if (!wallView) return;
    wallView->Init([this](glm::vec3 delta) { HandleWallMoved(delta); }, [this] { HandleWon(); },
                   [this] { HandleLost(); });
    // Announces the starting score, so listeners need not wait for the first move.
    _onWallMoved(wallView, wallView->GetNormalizedScore());
}

void UnitService::SpawnUnitFromSpawner(glm::vec3 position, bool isGrande) {
    // A console shot can come without a cannon; listeners then receive a null view.
    _onYourCannonShoot(PlayerUnitSpawner() ? PlayerUnitSpawner()->View() : nullptr);
    // The cheats choose the player's model, while the enemy's shot reads its tier list directly.
    SpawnUnit(_cheats.PlayerShotModel(isGrande), position);
}

void UnitService::SpawnEnemyUnitFromSpawner(glm::vec3 position, bool isGrande) {
    _onEnemyCannonShoot(EnemyUnitSpawner() ? EnemyUnitSpawner()->View() : nullptr);
    // The index is not checked, so the enemy tiers must reach at least GRANDE_SHOT_TIER. Ordinary
    // shots take the first tier.
    const auto index = static_cast<std::size_t>(isGrande ? UnitSettings::GRANDE_SHOT_TIER : 0);
    SpawnUnit(_settings->UnitSettings()->EnemyTiers()[index], position);
}

Unit* UnitService::SpawnUnit(UnitModel* model, glm::vec3 position) { return _battlefield.SpawnUnit(model, position); }

// Only passes the death on. Counting and announcing happen when the battlefield calls back.
void UnitService::HandleUnitDied(Unit* unit) { _battlefield.HandleUnitDied(unit); }

void UnitService::HandleUnitSpedUp(Unit* unit) { _onUnitSpedUp(unit); }

void UnitService::HandleFlowSpent(float amount) {
    if (PlayerUnitSpawner()) PlayerUnitSpawner()->HandleFlowSpent(amount);
}

void UnitService::Tick(float deltaTime, float /*unscaledDeltaTime*/) {
    _battlefield.Tick(deltaTime);
    // Sampled after the battlefield's tick, so the score includes this frame's wall movement. A
    // fight started at 12.0 and sampled at 15.5 gives fight time 3.5.
    if (Wall()) _wallScores.Sample(Engine::Time::TimeSinceStart() - _fightStartTime, Wall()->GetNormalizedScore());
}

void UnitService::HandleWallMoved(glm::vec3 delta) {
    Maps::Runtime::WallView* wall = Wall();
    if (!wall) return;
    _battlefield.HandleWallMoved(delta);
    _onWallMoved(wall, wall->GetNormalizedScore());
}

// ---- Team operations ----------------------------------------------------

void UnitService::ForgetGate(const Gates::Runtime::Gate* gate) {
    // Units remember gates by address. A stale entry would make a new gate at the same address
    // look already passed.
    for (Unit* unit : _battlefield.All()) std::erase(unit->PassedGates, gate);
}

void UnitService::SpawnUnitCopies(Unit* original, Gates::Runtime::Gate* /*gate*/,
                                  const std::vector<glm::vec3>& positions) {
    for (const glm::vec3& position : positions) _battlefield.MakeCopy(original, position);
}

// From the last victim to the first. The victims leave the field lists
// together at the end, so a blast over a whole crowd costs the crowd once.
void UnitService::KillAllWithinSqrRange(glm::vec3 position, float sqrRange, bool isPlayerPerforming) {
    const Units::Runtime::Battlefield::DeathBatch batch(_battlefield);
    // The list is chosen by "enemies", so the performer's flag passed unchanged selects the
    // opposing side. Helpful operations pass it negated.
    std::vector<Unit*>& victims = SideList(isPlayerPerforming);
    for (int i = static_cast<int>(victims.size()) - 1; i >= 0; --i) {
        // A death can set off handlers that shorten the list. If it falls to six entries while i
        // is 9, the walk skips down to 5 and goes on.
        if (static_cast<std::size_t>(i) >= victims.size()) continue;
        ReadAhead(victims, static_cast<std::size_t>(i));
        Unit* unit = victims[static_cast<std::size_t>(i)];
        // Both sides are squared, so a radius of 3 is passed as 9. A unit exactly on the edge is
        // hit.
        if (!unit->View() || glm::distance2(ViewPosition(*unit), position) > sqrRange) continue;
        // Reported before Destroy, so listeners still receive the unit intact.
        HandleUnitDied(unit);
        unit->Destroy();
    }
}

// The cast's number is all its end needs to find its units again, which keeps
// the end action small enough to be held without an allocation.
void UnitService::TemporarilyIncreasePushPowerOfUnits(float pushPower, float duration, bool isPlayerPerforming) {
    const std::uint32_t cast = ++_pushPowerCasts;
    for (Unit* unit : SideList(!isPlayerPerforming)) {
        // Only units on the field now are recorded; those spawned during the boost neither gain it
        // nor lose it later.
        _boosted.push_back({unit, unit->Generation(), cast});
        // Boosts add up: casts of 2 and 3 give 5, and when the first ends 3 remain.
        unit->AddPushPower(pushPower);
    }
    Core::Runtime::VoskRoutineRunner::Run(this, duration, nullptr,
                                          [this, cast, pushPower] { EndPushPowerBoost(cast, pushPower); });
}

void UnitService::EndPushPowerBoost(std::uint32_t cast, float pushPower) {
    for (const Boosted& boosted : _boosted) {
        Unit* unit = boosted.unit;
        // A unit reborn in the same object never had this boost, and subtracting it would leave
        // that unit too weak.
        if (boosted.cast != cast || unit->Generation() != boosted.generation || !unit->View() || unit->Health < 0.0f) {
            continue;
        }
        unit->AddPushPower(-pushPower);
    }
    // Also drops the entries skipped above, while other casts keep theirs for their own end.
    std::erase_if(_boosted, [cast](const Boosted& boosted) { return boosted.cast == cast; });
}

void UnitService::AddHealthToRandomUnits(int numberOfUnits, float health, bool isPlayerPerforming) {
    for (Unit* unit : PickRandomUnits(SideList(!isPlayerPerforming), numberOfUnits)) {
        unit->AddHealth(health);
        _onUnitHealedUp(unit);
    }
}

// Together with the cannon's own countdown, the extra countdown runs its timer
// `speedMultiplier` times as fast, whether or not the cannon is switched on.
void UnitService::SpeedUpUnitSpawner(float duration, float speedMultiplier, bool isPlayerPerforming) {
    UnitSpawner* spawner = isPlayerPerforming ? PlayerUnitSpawner() : EnemyUnitSpawner();
    if (!spawner) return;
    _onUnitSpawnerOverclock(spawner);
    Core::Runtime::VoskRoutineRunner::Run(
        this, duration,
        [spawner, speedMultiplier](float) {
            // The cannon already counts the frame once, so only the rest is added: at multiplier 3
            // and a frame of 0.02 s, this takes 0.04 and the total is 0.06.
            spawner->DecreaseSpawnTimer(Engine::Time::DeltaTime() * (speedMultiplier - 1.0f));
        },
        nullptr);
}

void UnitService::CloneRandomUnits(int numberOfUnits, bool isPlayerPerforming) {
    // The picks lie in a separate list, so copies joining the side's list cannot disturb this loop
    // or be cloned in turn.
    for (Unit* unit : PickRandomUnits(SideList(!isPlayerPerforming), numberOfUnits)) {
        if (!unit->View()) continue;
        const glm::vec3 behind(0.0f, 0.0f, unit->IsEnemy() ? CLONE_DISTANCE : -CLONE_DISTANCE);
        _battlefield.MakeCopy(unit, ViewPosition(*unit) + behind);
    }
}

void UnitService::MoveUnitsWithinSqrRangeBack(glm::vec3 position, float sqrRange, float pushSpeed,
                                              float damagePerSecond, bool isPlayerPerforming) {
    const Units::Runtime::Battlefield::DeathBatch batch(_battlefield);
    std::vector<Unit*>& victims = SideList(isPlayerPerforming);
    // Towards the victims' own cannon.
    const glm::vec3 direction(0.0f, 0.0f, isPlayerPerforming ? 1.0f : -1.0f);
    // Push and damage cover one frame, so a lasting effect has to call this every frame.
    const float deltaTime = Engine::Time::DeltaTime();
    for (int i = static_cast<int>(victims.size()) - 1; i >= 0; --i) {
        if (static_cast<std::size_t>(i) >= victims.size()) continue;
        Unit* unit = victims[static_cast<std::size_t>(i)];
        if (!unit->View()) continue;
        const float e = glm::distance2(ViewPosition(*unit), position);
        if (e > sqrRange) continue;
        // Set rather than added: repeated pushes renew the stun, which does not pile up.
        unit->StunTime = STUN_TIME_OF_PUSH_BACK;
        // Strength falls with the squared distance. With sqrRange 16, a unit 2 away has e = 4 and
        // f = 0.25, so it takes 75 percent of push and damage; at the edge it takes none. A zero
        // range avoids the division and gives full strength.
        const float f = sqrRange > 0.0f ? std::clamp(e / sqrRange, 0.0f, 1.0f) : 0.0f;
        // The time step is capped at one second, so a long frame cannot throw units arbitrarily
        // far.
        MoveView(*unit, direction * (1.0f - f) * pushSpeed * std::clamp(deltaTime, 0.0f, 1.0f));
        // Comes last because the damage may kill the unit, after which its view should not be
        // touched.
        unit->TakeDamage((1.0f - f) * deltaTime * damagePerSecond);
    }
}

// The ordered selection is fixed before the first hit. Equals keep their field
// order through their place in it, as a stable sort would keep them, but in a
// list the service keeps (a stable sort takes a buffer at every shot). The
// victims leave the field lists together, as a blast's do.
void UnitService::DamageStrongestUnits(int numberOfUnits, float health, bool isPlayerPerforming) {
    const Units::Runtime::Battlefield::DeathBatch batch(_battlefield);
    const std::vector<Unit*>& side = SideList(isPlayerPerforming);
    _ranked.clear();
    for (std::size_t i = 0; i < side.size(); ++i) _ranked.push_back({side[i], i});
    // Higher tier first, then higher health. Places are unique, so no two entries tie and the
    // order is the same on every run.
    std::sort(_ranked.begin(), _ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.unit->Tier != b.unit->Tier) return a.unit->Tier > b.unit->Tier;
        if (a.unit->Health != b.unit->Health) return a.unit->Health > b.unit->Health;
        return a.place < b.place;
    });
    // A request beyond the list keeps everyone, and a negative one keeps nobody.
    if (numberOfUnits < static_cast<int>(_ranked.size())) _ranked.resize(static_cast<std::size_t>(std::max(numberOfUnits, 0)));
    for (const Ranked& ranked : _ranked) {
        _onSniperShoot(ranked.unit);
        ranked.unit->TakeDamage(health);
    }
}

glm::vec3 UnitService::FindPointWithNPlayerUnits(int numberOfUnits, float sqrRange) {
    // The centre unit counts itself, so a request of 1 or less is met by the first player unit
    // with a view.
    const int needed = numberOfUnits < 2 ? 1 : numberOfUnits;
    for (Unit* unit : PlayerUnits()) {
        if (!unit->View()) continue;
        const glm::vec3 centre = ViewPosition(*unit);
        int count = 0;
        for (Unit* other : PlayerUnits()) {
            if (other->View() && glm::distance2(ViewPosition(*other), centre) <= sqrRange) ++count;
        }
        // The first unit with enough neighbours wins, not the densest group, so the result follows
        // field order.
        if (count >= needed) return centre;
    }
    // The origin stands for "no such group".
    return glm::vec3(0.0f);
}

const std::vector<Unit*>& UnitService::PickRandomUnits(const std::vector<Unit*>& side, int count) {
    // Shuffles a copy, so the field order survives. The returned list is valid until the next pick
    // overwrites it.
    _picked.assign(side.begin(), side.end());
    Shuffle(_picked);
    if (count < static_cast<int>(_picked.size())) _picked.resize(static_cast<std::size_t>(std::max(count, 0)));
    return _picked;
}

// ---- End of the fight ---------------------------------------------------

void UnitService::HandleTimerEnded() {
    if (!Wall()) return;
    // A draw is a loss, and so is the score of a wall with no distance between its finish lines.
    if (Wall()->GetNormalizedScore() > 0.5f) {
        HandleWon();
    } else {
        HandleLost();
    }
}

void UnitService::HandleWon() { StageEnd(true); }

void UnitService::HandleLost() { StageEnd(false); }

void UnitService::StageEnd(bool youWon) {
    // Stopped before the slide starts, so the staged movement does not enter the score series.
    _wallScores.Stop();
    if (youWon) {
        _gateService->DestroyAllEnemyGates();
    } else {
        _gateService->DestroyAllPlayerGates();
    }
    if (PlayerUnitSpawner()) PlayerUnitSpawner()->SetActive(false);
    if (EnemyUnitSpawner()) EnemyUnitSpawner()->SetActive(false);
    if (youWon) {
        if (_cameraService) _cameraService->CameraShake();
        _onBombExplode(Wall());
    } else {
        _onBombExplode(Wall());
        if (_cameraService) _cameraService->CameraShake();
    }
    _gateService->LetGoOfMouseGate();
    Magic::Runtime::MagicEffect::DestroyAll();
    _hudUIService->HandleGameIsEnding();
    // A win sends the wall towards positive z, a loss towards negative z. The slide takes 1.5 s of
    // the 2.2 s delay, so the wall rests for about 0.7 s before the fight unloads.
    SlideWall(youWon ? WALL_SLIDE_TARGET_Z : -WALL_SLIDE_TARGET_Z);
    // Until this runs the fight still counts as running, and StartFight refuses a new one.
    Core::Runtime::VoskRoutineRunner::Run(this, FIGHT_END_DELAY, nullptr,
                                          [this, youWon] { EndFight({youWon, false}); });
}

void UnitService::SlideWall(float targetZ) {
    Maps::Runtime::WallView* wall = Wall();
    if (!wall) return;
    const glm::vec3 from = wall->transform().Position();
    const glm::vec3 to(0.0f, from.y, targetZ);
    Core::Runtime::VoskRoutineRunner::Run(
        this, WALL_SLIDE_DURATION,
        [wall, from, to](float progress) {
            // Computed from the fixed start rather than step by step, so frame rate adds no drift:
            // halfway from z 3 to 13 is 8. The height stays and x ends at 0.
            wall->transform().SetPosition(from + (to - from) * std::clamp(progress, 0.0f, 1.0f));
        },
        nullptr);
}

// Skips the staging: no slide, no delay.
void UnitService::Surrender() { EndFight({false, true}); }

void UnitService::EndFight(FightEndedParams params) {
    // Must be read before UnloadFight clears _isFighting, or every length would be 0.
    const float length = _isFighting ? Engine::Time::TimeSinceStart() - _fightStartTime : 0.0f;
    UnloadFight();
    // A surrender never passes through StageEnd, so scoring has to stop here as well.
    _wallScores.Stop();
    _fightResults.push_back({params.YouWon, params.WasSurrendered, length, _wallScores.Scores()});
    // Announced last, when the result is stored and the fight unloaded, so a listener can already
    // read it or start the next fight.
    _onFightEnded(params);
}

void UnitService::UnloadFight() {
    // Comes first because routines hold the wall and cannons that are released below. It also
    // cancels a pending EndFight, so surrendering during the delay ends the fight only once.
    Core::Runtime::VoskRoutineRunner::ForceStopAll();
    Magic::Runtime::TornadoMagicEffect::DestroyAllActive();
    Core::Runtime::TickService::UnregisterTickable(this);
    Core::Runtime::TickService::UnregisterTickable(_enemyAiService);
    _gateService->DestroyAll();
    _mapService->UnloadMap();
    _battlefield.Clear();
    // The routines that would have ended these boosts were stopped above, so the entries are
    // dropped here.
    _boosted.clear();
    _isFighting = false;
}

void UnitService::HandleTutorialStepFinished(int step) {
    // Step 0 holds the cannons still and silent, step 2 lets them shoot and step 7 lets them move.
    // Between 2 and 7 they shoot from a fixed place; other steps change nothing.
    switch (step) {
        case 0:
            _battlefield.SetSpawnersActivated(false);
            _battlefield.SetSpawnersMoving(false);
            break;
        case 2: _battlefield.SetSpawnersActivated(true); break;
        case 7: _battlefield.SetSpawnersMoving(true); break;
        default: break;
    }
}

}  // namespace Vosk::Services::Runtime
