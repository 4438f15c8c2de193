/*
 * Fades a rectangle of the ground in and out by animating the colour of its material.
 * HighlightArea and Hide flip the shown flag and hand a goal colour to Fade, which runs one timer
 * at a time and writes the blend on each step. The settings pointer is shared by every view and
 * starts null, so InitStatic must come before the first fade; SetRenderer must come before Awake,
 * which reads the material.
 */
#include "features/Map/HighlightedGroundView.h"

#include <algorithm>

#include <glm/common.hpp>

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Map/HighlightedGroundViewSettings.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Renderer.h"

namespace Vosk::Maps::Runtime {

using Core::Runtime::VoskRoutineRunner;

namespace {
const HighlightedGroundViewSettings*& Settings() {
    static const HighlightedGroundViewSettings* settings = nullptr;
    return settings;
}
constexpr glm::vec4 TRANSPARENT{0.0f};
// (0, 0, -5, 5) is no area, while (-7, 7, 0, 10) is one, since only one of its z bounds is 0.
bool IsNoArea(glm::vec4 area) { return (area.z == 0.0f && area.w == 0.0f) || (area.x == 0.0f && area.y == 0.0f); }
}  // namespace

int HighlightedGroundView::HighlightedArea() {
    static const int id = Engine::Material::PropertyToID("_HighlightedArea");
    return id;
}

int HighlightedGroundView::Color() {
    static const int id = Engine::Material::PropertyToID("_Color");
    return id;
}

void HighlightedGroundView::InitStatic(const HighlightedGroundViewSettings* settings) { Settings() = settings; }

void HighlightedGroundView::SetRenderer(Engine::Renderer* renderer) { _renderer = renderer; }

void HighlightedGroundView::Awake() {
    // Read before the colour is cleared; the other way round, every fade-in would end transparent.
    _targetColor = CurrentColor();
    SetColor(TRANSPARENT);
}

void HighlightedGroundView::HighlightArea(glm::vec4 area) {
    if (IsNoArea(area)) {
        if (_isShown) Hide();
        return;
    }
    // Set even while shown, so the rectangle can move without restarting the fade.
    _renderer->material()->SetVector(HighlightedArea(), area);
    if (_isShown) return;
    _isShown = true;
    Show();
    Fade(_targetColor, Settings()->FadeInAnimationDuration(), false);
}

// The fade's timer captures this view; it must not outlive it.
void HighlightedGroundView::OnDestroy() {
    if (_currentAnimation) _currentAnimation->Stop(this);
    _currentAnimation = nullptr;
}

void HighlightedGroundView::Hide() {
    if (!_isShown || !_renderer || !IsAlive()) return;
    _isShown = false;
    Fade(TRANSPARENT, Settings()->FadeOutAnimationDuration(), true);
}

// Replaces a running fade; the new one starts from wherever the colour is now.
void HighlightedGroundView::Fade(glm::vec4 to, float duration, bool hideAtEnd) {
    if (_currentAnimation) _currentAnimation->Stop(this);
    const glm::vec4 from = CurrentColor();
    _currentAnimation = VoskRoutineRunner::Run(
        this, duration,
        [this, from, to](float progress) {
            // Halfway from alpha 0 to 0.35 this gives 0.175.
            if (_renderer) SetColor(glm::mix(from, to, std::clamp(progress, 0.0f, 1.0f)));
        },
        [this, to, hideAtEnd] {
            _currentAnimation = nullptr;
            if (!_renderer) return;
            SetColor(to);
            // The base's version, because this class's own Hide returns at once when the flag is
            // already false.
            if (hideAtEnd) View::Hide();
        });
}

glm::vec4 HighlightedGroundView::CurrentColor() { return _renderer->material()->GetColor(Color()); }

void HighlightedGroundView::SetColor(glm::vec4 color) { _renderer->material()->SetColor(Color(), color); }

}  // namespace Vosk::Maps::Runtime
