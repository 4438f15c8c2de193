/*
 * Turns game events into visual effects. Once the dependencies are injected it registers the
 * templates' looks, makes the controller and subscribes its handlers. A handler works out
 * position, follow target, offset and rotation, then goes through Spawn, which leaves the duration
 * at its default, or SpawnForever for a highlight that stays. Highlights are kept in two lists,
 * one for tutorial steps and one for card drop zones, and a later event hides the whole list. Init
 * supplies the wall that the magic drop zone is measured from.
 */
#include "services/Vfx/VfxService.h"

#include <cmath>

#include "content/Vfx/VfxTemplates.h"
#include "core/DependencyInjection/InjectedFields.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/Gate.h"
#include "features/Magic/MagicModel.h"
#include "features/Map/WallView.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitSpawner.h"
#include "features/Unit/UnitSpawnerView.h"
#include "features/Unit/UnitView.h"
#include "vfx/VfxView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Time.h"

namespace Vosk::Services::Runtime {

using Units::Runtime::Unit;
using Vfx::Runtime::VfxDurationOption;
using Vfx::Runtime::VfxViewParams;

namespace {

const glm::vec3 X_AXIS(1.0f, 0.0f, 0.0f);
const glm::vec3 Y_AXIS(0.0f, 1.0f, 0.0f);

// The drop zone of a card in the first fight: gates go on the player's grid,
// magic between the wall and the end of the side it acts on.
constexpr glm::vec3 GATE_DROP_ZONE_CENTRE(0.0f, 0.0f, -9.5f);
// Centred on z -9.5, a depth of 6 covers z -12.5 to -6.5.
constexpr float GATE_DROP_ZONE_DEPTH = 6.0f;
// Used with a minus sign for magic that acts on the player's own side.
constexpr float MAGIC_AREA_END_Z = 14.0f;
// Added once to the whole depth, so a magic zone reaches 2 past the wall and 2 past the end of the
// side.
constexpr float DROP_ZONE_MARGIN = 4.0f;
constexpr float DROP_ZONE_WIDTH = 17.0f;
constexpr float HIGHLIGHT_HEIGHT = 0.1f;
constexpr glm::vec3 WHOLE_LANE_HIGHLIGHT_POSITION(0.0f, 0.1f, 6.0f);

// Null for a missing unit and for a unit without a view; the handlers then show nothing.
Engine::Transform* ViewTransform(Unit* unit) {
    Units::Runtime::UnitView* view = unit ? unit->View() : nullptr;
    return view ? &view->transform() : nullptr;
}

// Takes degrees, because glm::angleAxis itself wants radians.
glm::quat Turn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace

void VfxService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    f.Service("_arenaService", _arenaService)
        .Service("_gateService", _gateService)
        .Service("_hudUIService", _hudUIService)
        .Service("_magicService", _magicService)
        .Service("_tutorialService", _tutorialService)
        .Service("_unitService", _unitService)
        .Value("_settings", _settings);
}

void VfxService::HandleDependenciesInjected() {
    // The order matters: the looks are registered before anything can spawn from them, and the
    // controller exists before the first event can reach Spawn, which uses it unchecked. Running
    // this twice would subscribe each handler twice and double the effects.
    Content::Runtime::RegisterVfxTemplates(_settings->Looks());
    _controller.emplace();
    Subscribe();
}

void VfxService::Init(Maps::Runtime::WallView* wallView) {
    // A null wall clears the handle, and the magic drop zone is then measured from z 0.
    _wallView = wallView ? &wallView->gameObject() : nullptr;
}

// The handlers capture this, so the service has to live as long as these events can fire.
void VfxService::Subscribe() {
    SubscribeToUnits();
    SubscribeToGates();
    // The event's second value is dropped, as the explosion looks the same whatever it is.
    _magicService->OnMeteorExploded() += [this](glm::vec3 position, float) { HandleMeteorExploded(position); };
    _tutorialService->OnTutorialStepVfx() += [this](glm::vec3 p, int step) { HandleTutorialStepVfx(p, step); };
    _tutorialService->OnTutorialVfxDelete() += [this] { HideAll(_tutorialHighlights); };
    _hudUIService->OnCardClicked() += [this](Cards::Runtime::CardModel* card) { HandleCardClicked(card); };
    _hudUIService->OnCardReleased() += [this] { HideAll(_dropZoneHighlights); };
}

void VfxService::SubscribeToUnits() {
    _unitService->OnYourUnitSpawned() += [this](Unit* unit) {
        HandleUnitSpawned(unit, Template::YOUR_UNIT_SPAWNED, Template::YOUR_BIG_UNIT_SPAWNED);
    };
    _unitService->OnEnemyUnitSpawned() += [this](Unit* unit) {
        HandleUnitSpawned(unit, Template::ENEMY_UNIT_SPAWNED, Template::ENEMY_BIG_UNIT_SPAWNED);
    };
    // Copies show the player's spawn effect whichever side they are on.
    _unitService->OnUnitMultiplied() += [this](Unit* unit) {
        HandleUnitSpawned(unit, Template::YOUR_UNIT_SPAWNED, Template::YOUR_BIG_UNIT_SPAWNED);
    };
    _unitService->OnYourUnitDied() += [this](Unit* unit) {
        HandleUnitDied(unit, Template::YOUR_UNIT_DIED_SPLASH, Template::YOUR_UNIT_DIED);
    };
    _unitService->OnEnemyUnitDied() += [this](Unit* unit) {
        HandleUnitDied(unit, Template::ENEMY_UNIT_DIED_SPLASH, Template::ENEMY_UNIT_DIED);
    };
    _unitService->OnUnitSpedUp() += [this](Unit* unit) { HandleUnitSpedUp(unit); };
    _unitService->OnUnitHealedUp() += [this](Unit* unit) { HandleUnitHealedUp(unit); };
    _unitService->OnSniperShoot() += [this](Unit* unit) { HandleSniperShoot(unit); };
    _unitService->OnUnitSpawnerOverclock() += [this](Units::Runtime::UnitSpawner* s) { HandleUnitSpawnerOverclock(s); };
    _unitService->OnYourCannonShoot() += [this](Units::Runtime::UnitSpawnerView* v) { HandleCannonShoot(v, false); };
    _unitService->OnEnemyCannonShoot() += [this](Units::Runtime::UnitSpawnerView* v) { HandleCannonShoot(v, true); };
    _unitService->OnBombExplode() += [this](Maps::Runtime::WallView* wall) { HandleBombExplode(wall); };
}

void VfxService::SubscribeToGates() {
    _gateService->OnGateUnitHeal() += [this](Unit* unit) { HandleUnitHealedUp(unit); };
    _gateService->OnUnitRankUp() += [this](Unit* unit) { HandleUnitRankUp(unit); };
    _gateService->OnGateSpawned() += [this](Gates::Runtime::Gate* gate) {
        if (gate) Spawn(Template::GATE_SPAWN, gate->Position());
    };
    _gateService->OnGateDestroyed() += [this](Gates::Runtime::Gate* gate) {
        if (gate) Spawn(Template::SNIPER_EXPLOSION, gate->Position() + glm::vec3(0.0f, 0.5f, 0.0f));
    };
}

// The position is where the effect starts; the follow target and its offset matter only to effects
// that move with something. The result can be null, so callers that rescale the effect test it
// first.
VfxService::VfxView* VfxService::Spawn(Template which, glm::vec3 position, Engine::Transform* follow,
                                       glm::vec3 followOffset, glm::quat rotation) {
    VfxViewParams params;
    params.Template = _settings->Get(which);
    params.TargetPosition = position;
    params.TargetRotation = rotation;
    params.FollowTarget = follow;
    params.FollowTargetOffset = followOffset;
    return _controller->SpawnVfx(params);
}

// Nothing here ends the effect, so the caller must keep it in one of the highlight lists for
// HideAll to find.
VfxService::VfxView* VfxService::SpawnForever(Template which, glm::vec3 position, glm::quat rotation) {
    VfxViewParams params;
    params.Template = _settings->Get(which);
    params.TargetPosition = position;
    params.TargetRotation = rotation;
    params.DurationOption = VfxDurationOption::FOREVER;
    return _controller->SpawnVfx(params);
}

void VfxService::HandleUnitSpawned(Unit* unit, Template small, Template big) {
    const Engine::Transform* view = ViewTransform(unit);
    if (!view) return;
    // Any unit id other than 0 counts as big: id 0 gets the small effect 0.5 above the unit, id 3
    // the big one 1.0 above it.
    const bool isBig = unit->Id() != 0;
    Spawn(isBig ? big : small, view->Position() + glm::vec3(0.0f, isBig ? 1.0f : 0.5f, 0.0f));
}

// A frame whose budget is spent skips the rest of a crowd's deaths before reading where they were.
void VfxService::HandleUnitDied(Unit* unit, Template splash, Template burst) {
    const long frame = Engine::Time::FrameCount();
    if (_deathEffects.Spent(frame)) return;
    const Engine::Transform* view = ViewTransform(unit);
    if (!view) return;
    const glm::vec3 position = view->Position();
    // Even in a frame that is not spent, this position can be refused. One answer covers both
    // effects, so splash and burst are asked for together or not at all.
    if (!_deathEffects.Take(position, frame)) return;
    Spawn(splash, position + glm::vec3(0.0f, 0.1f, 0.0f));
    Spawn(burst, position + glm::vec3(0.0f, 0.7f, 0.0f));
}

void VfxService::HandleUnitSpedUp(Unit* unit) {
    Engine::Transform* view = ViewTransform(unit);
    // Passing the view as the follow target keeps the effect with the running unit instead of
    // where the speed-up happened.
    if (view) Spawn(Template::UNIT_SPEED_UP, view->Position(), view);
}

void VfxService::HandleUnitHealedUp(Unit* unit) {
    Engine::Transform* view = ViewTransform(unit);
    if (!view) return;
    const glm::vec3 offset(0.0f, 0.5f, 0.0f);
    // The offset is given twice, in the start position and as the follow offset, so the effect
    // starts at the same height at which it follows.
    Spawn(Template::UNIT_HEAL_UP, view->Position() + offset, view, offset, Turn(-90.0f, X_AXIS));
}

void VfxService::HandleSniperShoot(Unit* unit) {
    const Engine::Transform* view = ViewTransform(unit);
    if (!view) return;
    if (VfxView* effect = Spawn(Template::SNIPER_EXPLOSION, view->Position() + glm::vec3(0.0f, 0.5f, 0.0f))) {
        // A destroyed gate uses this same template without rescaling; a shot shows it at half
        // scale.
        effect->transform().SetLocalScale(glm::vec3(0.5f));
    }
}

void VfxService::HandleUnitRankUp(Unit* unit) {
    Engine::Transform* view = ViewTransform(unit);
    if (view) Spawn(Template::UNIT_RANK_UP, view->Position(), view);
}

void VfxService::HandleUnitSpawnerOverclock(Units::Runtime::UnitSpawner* spawner) {
    Units::Runtime::UnitSpawnerView* view = spawner ? spawner->View() : nullptr;
    if (!view) return;
    const glm::vec3 offset(0.0f, 0.5f, 0.0f);
    Spawn(Template::UNIT_SPAWNER_OVERCLOCK, view->transform().Position() + offset, &view->transform(), offset);
}

// The opponent's cannon faces the other way, so its smoke turns and leads the other way.
void VfxService::HandleCannonShoot(Units::Runtime::UnitSpawnerView* view, bool isEnemy) {
    if (!view) return;
    const glm::vec3 offset(0.0f, 0.85f, isEnemy ? -1.0f : 1.0f);
    const glm::quat rotation = isEnemy ? Turn(180.0f, Y_AXIS) : glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    // The start is the view's spawn position, not its transform plus the offset as in the
    // overclock effect; the offset serves only the following.
    Spawn(Template::CANNON_SHOOT, view->SpawnPosition(), &view->transform(), offset, rotation);
}

void VfxService::HandleMeteorExploded(glm::vec3 position) {
    Spawn(Template::METEOR_EXPLODED, position + glm::vec3(0.0f, 0.5f, 0.0f));
}

// Both ends of the wall blow at once, then its middle, bigger, a moment later.
void VfxService::HandleBombExplode(Maps::Runtime::WallView* wallView) {
    if (!wallView) return;
    Engine::Transform* wall = &wallView->transform();
    // The two ends lie 4.7 to either side of the wall's centre along x.
    for (float side : {-4.7f, 4.7f}) {
        const glm::vec3 offset(side, 0.5f, 0.0f);
        if (VfxView* effect = Spawn(Template::BOMB_EXPLODE, wall->Position() + offset, wall, offset)) {
            effect->transform().SetLocalScale(glm::vec3(2.0f));
        }
    }
    // The last explosion runs 0.2 seconds later, when the fight may have ended and the wall gone
    // with its map. The callback therefore holds a handle and tests it, where a bare pointer could
    // dangle.
    Engine::Ref<Engine::GameObject> wallObject(&wallView->gameObject());
    Core::Runtime::VoskRoutineRunner::Run(this, BOMB_THIRD_EXPLOSION_DELAY, nullptr, [this, wallObject] {
        if (!wallObject) return;
        // Read again at this moment, so the explosion lands where the wall is now.
        Engine::Transform* wall = &wallObject->transform();
        const glm::vec3 offset(0.0f, 0.5f, 0.0f);
        if (VfxView* effect = Spawn(Template::BOMB_EXPLODE, wall->Position() + offset, wall, offset)) {
            effect->transform().SetLocalScale(glm::vec3(5.0f));
        }
    });
}

void VfxService::HandleTutorialStepVfx(glm::vec3 position, int stepNumber) {
    glm::vec3 scale;
    // Only steps 2, 4 and 5 have a highlight; the others return before anything is spawned, so no
    // unscaled square is left showing.
    switch (stepNumber) {
        case 2: scale = {4.0f, 1.0f, 1.0f}; break;
        case 4: scale = {1.0f, 1.0f, 1.0f}; break;
        case 5: scale = {16.0f, 17.0f, 1.0f}; break;
        default: return;
    }
    // A quarter turn about x lays the square flat, with its own y axis along the lane's z. The
    // second scale number is therefore depth: step 5 gives a square 16 wide and 17 deep.
    VfxView* highlight = SpawnForever(Template::TUTORIAL_STEP_SQUARE, position, Turn(90.0f, X_AXIS));
    if (!highlight) return;
    // The whole-lane highlight has a fixed place, so the event's position is overridden for this
    // step.
    if (stepNumber == 5) highlight->transform().SetPosition(WHOLE_LANE_HIGHLIGHT_POSITION);
    highlight->transform().SetLocalScale(scale);
    // Stays listed until the tutorial's delete event, so several steps' highlights can be showing
    // at once.
    _tutorialHighlights.emplace_back(highlight);
}

void VfxService::HandleCardClicked(Cards::Runtime::CardModel* cardModel) {
    if (!_arenaService->IsFirstFight()) return;
    // The gate zone is the default; a card that is not a magic model, a null one included, keeps
    // it.
    glm::vec3 centre = GATE_DROP_ZONE_CENTRE;
    float depth = GATE_DROP_ZONE_DEPTH;
    if (const auto* magic = dynamic_cast<const Magic::Runtime::MagicModel*>(cardModel)) {
        // The wall's current z is read at each click, so the zone follows the wall as it moves.
        const float wallZ = _wallView ? _wallView->transform().Position().z : 0.0f;
        const float end = magic->IsPerformedOnPlayerArea() ? -MAGIC_AREA_END_Z : MAGIC_AREA_END_Z;
        // The centre is halfway between wall and end. With the wall at z 2, magic on the far side
        // ends at 14, giving centre 8 and depth 12 + 4 = 16; on the player's side it ends at -14,
        // giving centre -6 and depth 16 + 4 = 20.
        centre = {0.0f, HIGHLIGHT_HEIGHT, (wallZ + end) * 0.5f};
        depth = std::fabs(wallZ - end) + DROP_ZONE_MARGIN;
    }
    VfxView* highlight = SpawnForever(Template::TUTORIAL_STEP_SQUARE, centre, Turn(90.0f, X_AXIS));
    if (!highlight) return;
    // The square lies flat, so depth goes in the y scale.
    highlight->transform().SetLocalScale({DROP_ZONE_WIDTH, depth, 1.0f});
    _dropZoneHighlights.emplace_back(highlight);
}

// Each highlight goes back to its pool once; the list then waits for the next ones.
void VfxService::HideAll(std::vector<Engine::Ref<VfxView>>& highlights) {
    for (auto& highlight : highlights) {
        // The handle gives null once its effect is gone, and such an entry is just dropped.
        if (VfxView* view = highlight.Get()) view->Hide();
    }
    highlights.clear();
}

}  // namespace Vosk::Services::Runtime
