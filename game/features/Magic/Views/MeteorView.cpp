/*
 * Carries a meteor's view from drag to strike. Create instantiates the template and starts the
 * drag, SetPosition follows the point, and Drop either destroys the view or starts a timed fall
 * whose end reports the strike and then destroys it. Settings and lane are shared by all meteor
 * views, so InitStatic has to run before Create, which reads the settings.
 */
#include "features/Magic/Views/MeteorView.h"

#include <algorithm>

#include <glm/common.hpp>

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "core/VoskRoutines/VoskTimer.h"
#include "features/Magic/Views/MeteorViewSettings.h"

namespace Vosk::Magic::Runtime {

namespace {
const MeteorViewSettings*& Settings() {
    static const MeteorViewSettings* settings = nullptr;
    return settings;
}
}  // namespace

MagicView::Lane& MeteorView::CurrentLane() {
    static Lane lane;
    return lane;
}

void MeteorView::InitStatic(const MeteorViewSettings* settings) { Settings() = settings; }

// Replaces the wall and highlight for all meteor views at once, including any already being
// dragged.
void MeteorView::Init(Engine::Transform* wallTransform, Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    CurrentLane().SetWall(wallTransform);
    CurrentLane().SetHighlight(highlightedGroundView);
}

MeteorView* MeteorView::Create(bool isPlayerPerforming) {
    MeteorView* view = Instantiate<MeteorView>(Settings()->Template(), CurrentLane());
    if (view) view->Init(isPlayerPerforming);
    return view;
}

void MeteorView::SetTemplateFields(Engine::Transform* meteorTransform, Engine::LineRenderer* lineRenderer) {
    _meteor = meteorTransform ? &meteorTransform->gameObject() : nullptr;
    SetRangeLine(lineRenderer);
}

Engine::Transform* MeteorView::MeteorTransform() const { return _meteor ? &_meteor->transform() : nullptr; }

void MeteorView::Init(bool isPlayerPerforming) {
    const MeteorViewSettings& settings = *Settings();
    StartDrag(isPlayerPerforming,
              {settings.SqrRange(), settings.RangeCircleVertexCount(), settings.RangeCircleYPosition()});
}

void MeteorView::SetPosition(glm::vec3 point) {
    const MeteorViewSettings& settings = *Settings();
    FollowBeyondWall(point, CurrentLane(), settings.MinX(), settings.MaxX(), settings.MaxZ(),
                     {settings.InsideColor(), settings.OutsideColor()});
}

bool MeteorView::Drop(StrikeAction endAction) {
    // Comes before the inside test so that a refused drop clears the highlight too.
    EndDrag(CurrentLane());
    // This is the answer of the last SetPosition; a view that was never positioned is not inside,
    // whichever side plays it.
    if (!IsInside()) {
        Destroy();
        return false;
    }
    Fall(endAction);
    return true;
}

// The body blends from where it hung to the drop point; the strike lands where the view
// stands when the fall ends.
void MeteorView::Fall(const StrikeAction& endAction) {
    // The start is captured once, while the end point is read anew at each step. A body starting
    // at height 8 above a view at height 0 hangs at 6 when progress is 0.25. Without a body the
    // timer still runs and the strike still comes.
    const glm::vec3 start = _meteor ? _meteor->transform().Position() : transform().Position();
    _fallTimer = Core::Runtime::VoskRoutineRunner::Run(
        this, Settings()->DropDuration(),
        [this, start](float progress) {
            if (_meteor) {
                _meteor->transform().SetPosition(
                    glm::mix(start, transform().Position(), std::clamp(progress, 0.0f, 1.0f)));
            }
        },
        [this, endAction] {
            // Cleared before Destroy, so that OnDestroy finds no finished timer to stop.
            _fallTimer = nullptr;
            if (endAction) endAction(transform().Position(), Settings()->SqrRange(), IsPlayerPerforming());
            Destroy();
        });
}

void MeteorView::Destroy() { DestroyObject(); }

// A view taken away mid-fall (its map unloaded) must not strike later.
void MeteorView::OnDestroy() {
    if (_fallTimer) _fallTimer->Stop(this);
    _fallTimer = nullptr;
}

}  // namespace Vosk::Magic::Runtime
