/*
 * Dresses a gate's scene object for its card and side, and reacts when units run through it.
 * InitStatic has to come first, because Init and both animations read the shared settings without
 * a null check. Init binds the gate and starts the grow-in; a trigger entry then filters the unit,
 * notes the gate on it, calls the shared callback and starts the pulse. Grow-in and pulse write
 * the same local scale, so the pulse gives way to a running animation, and hiding or destroying
 * the view stops both.
 */
#include "features/Gates/GateView.h"

#include <algorithm>
#include <charconv>

#include <glm/common.hpp>

#include "core/Components/OwnTimer.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GateModel.h"
#include "features/Gates/GateViewSettings.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitView.h"
#include "vosk/engine/Collider.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Renderer.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SpriteRenderer.h"
#include "vosk/engine/TextRenderer.h"
#include "vosk/engine/ui/FontMetrics.h"
#include "vosk/engine/ui/SpriteLibrary.h"

namespace Vosk::Gates::Runtime {

using Core::Runtime::VoskRoutineRunner;

namespace {

// One set for all gate views. The settings are a plain pointer, so they must outlive the views
// that use them.
struct Shared {
    const GateViewSettings* settings = nullptr;
    GateView::UnitEnteredGateCallback onUnitEnteredGate;
};

Shared& Statics() {
    static Shared shared;
    return shared;
}

// The shortest text that reads back as the same number, '.' as the decimal mark.
std::string Number(float value) {
    // to_chars writes no terminating zero, so the string is built from the range up to `end`.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

void GateView::InitStatic(const GateViewSettings* settings, UnitEnteredGateCallback onUnitEnteredGate) {
    Statics().settings = settings;
    Statics().onUnitEnteredGate = std::move(onUnitEnteredGate);
}

// The arithmetic comes before the formatting: a multiply gate of 0.5 reads "x1.5" and an evolve
// gate of 0.25 reads "+2.5".
std::string GateView::Label(GateType type, float modifierValue) {
    switch (type) {
        case GateType::MULTIPLY:
            return "x" + Number(modifierValue + 1.0f);
        case GateType::EVOLVE:
            return "+" + Number(modifierValue * 10.0f);
        default:
            return "+" + Number(modifierValue);
    }
}

// Measures the label at an em of 1 and scales from there, taking width to grow in step with the
// em. At 0.8 per em, size 1.2 would run 0.96 wide; with a width of 0.6 the result is 0.6 / 0.8 =
// 0.75. A label of zero width keeps `size`, so nothing is divided by zero.
float GateView::FittedLabelSize(const std::string& label, float size, float width) {
    const float widthPerEm = Engine::UI::FontMetrics::LineWidth(label, 1.0f);
    return widthPerEm * size > width ? width / widthPerEm : size;
}

// Called by Gate's constructor and again by Gate::Reuse, so whatever depends on the card or side
// must be set here, or a reused view would show the former gate's. Icon and text are optional
// parts.
void GateView::Init(Runtime::Gate* gate) {
    _gate = gate;
    if (_parts.iconRenderer) _parts.iconRenderer->sprite = Engine::UI::SpriteLibrary::Find(gate->Icon());
    if (_parts.modifierValueText) {
        Engine::TextRenderer& text = *_parts.modifierValueText;
        text.text = Label(gate->Type(), gate->ModifierValue());
        // Starts from the template's size, not the text's current one; otherwise a label shrunk
        // for one gate would stay small for the next.
        text.fontSize = FittedLabelSize(text.text, _parts.labelSize, _parts.labelWidth);
    }
    const GateViewSettings& settings = *Statics().settings;
    const auto& material = gate->IsPlayerGate() ? settings.PlayerGateMaterial() : settings.EnemyGateMaterial();
    for (Engine::Renderer* renderer : _parts.meshRenderers) renderer->SetSharedMaterial(material);
    PlaySpawnAnimation();
}

void GateView::PlaySpawnAnimation() {
    // Set at once, so the gate is not seen at full size before the timer's first step.
    transform().SetLocalScale(glm::vec3(SPAWN_START_SCALE));
    _spawnAnimation = VoskRoutineRunner::Run(
        this, Statics().settings->SpawnAnimationDuration(),
        [this](float progress) {
            // mix would run past full size for a progress above 1, hence the clamp. Halfway the
            // scale is 0.2 + 0.8 * 0.5 = 0.6.
            transform().SetLocalScale(glm::mix(glm::vec3(SPAWN_START_SCALE), glm::vec3(1.0f),
                                               std::clamp(progress, 0.0f, 1.0f)));
        },
        [this] {
            transform().SetLocalScale(glm::vec3(1.0f));
            _spawnAnimation = nullptr;
        });
}

// A unit keeps the gates it passed, copies included, so each gate changes it once.
void GateView::OnChildTriggerEnter(Engine::Collider& other) {
    auto* unitView = other.gameObject().GetComponent<Units::Runtime::UnitView>();
    if (!unitView || !unitView->Unit() || !_gate) return;
    Units::Runtime::Unit* unit = unitView->Unit();
    // Equal flags mean opposite sides: an enemy unit at a player gate (true, true) or a player
    // unit at an enemy gate (false, false).
    if (unit->IsEnemy() == _gate->IsPlayerGate()) return;
    auto& passed = unit->PassedGates;
    if (std::find(passed.begin(), passed.end(), _gate) != passed.end()) return;
    // Noted before the callback, so that code run from there already finds this gate in the unit's
    // list.
    passed.push_back(_gate);
    if (Statics().onUnitEnteredGate) Statics().onUnitEnteredGate(unit, _gate);
    PlayScaleAnimation();
}

// The timers hold only `this`, so starting one allocates nothing: a view stops its timers
// when it is destroyed, before its memory goes.
void GateView::PlayScaleAnimation() {
    // Units that arrive during a pulse do not restart it; they have still been counted by the
    // caller.
    if (IsSpawnAnimationRunning() || IsScaleAnimationRunning()) return;
    // The progress is not clamped, so the last frame may read the curve just past its end.
    _scaleAnimation = VoskRoutineRunner::Run(
        this, Statics().settings->ScaleAnimationDuration(),
        [this](float progress) {
            transform().SetLocalScale(glm::vec3(Statics().settings->ScaleAnimationCurve().Evaluate(progress)));
        },
        [this] {
            transform().SetLocalScale(glm::vec3(1.0f));
            _scaleAnimation = nullptr;
        });
}

void GateView::Destroy() {
    StopAnimations();
    // The checks keep a repeated call from destroying the scene object twice.
    if (IsAlive() && !gameObject().IsDestroyed()) gameObject().scene().Destroy(&gameObject());
}

// The scale may be left midway here, since Init sets the start scale again when the view is
// reused.
void GateView::PutAway() {
    StopAnimations();
    Hide();
}

// The map can go with its gates still on it; no timer may outlive the view it scales.
void GateView::OnDestroy() { StopAnimations(); }

bool GateView::IsSpawnAnimationRunning() const { return Core::Runtime::IsOwnTimerRunning(_spawnAnimation, this); }

bool GateView::IsScaleAnimationRunning() const { return Core::Runtime::IsOwnTimerRunning(_scaleAnimation, this); }

void GateView::StopAnimations() {
    Core::Runtime::StopOwnTimer(_spawnAnimation, this);
    Core::Runtime::StopOwnTimer(_scaleAnimation, this);
}

}  // namespace Vosk::Gates::Runtime
