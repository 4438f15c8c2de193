#include "features/Magic/Effects/MeteorMagicEffect.h"

#include "core/Config/RecordReader.h"
#include "features/Magic/Views/MeteorView.h"

namespace Vosk::Magic::Runtime {

namespace {
MeteorMagicEffect::ExplodedAction& OnExploded() {
    static MeteorMagicEffect::ExplodedAction onExploded;
    return onExploded;
}
}  // namespace

void MeteorMagicEffect::InitStatic(ExplodedAction onExploded) { OnExploded() = std::move(onExploded); }

void MeteorMagicEffect::Read(Core::Runtime::RecordReader& reader) { ReadPrice(reader); }

void MeteorMagicEffect::Execute(bool isPlayerPerforming) {
    if (!isPlayerPerforming) {
        MeteorView* view = MeteorView::Create(false);
        if (!view) return;
        view->SetPosition(_enemyDropPosition);
        view->Drop(&MeteorMagicEffect::Explode);
        CountCast(false);
        return;
    }
    StartDrag();
    _meteorView = MeteorView::Create(true);
    JoinActiveEffects();
}

// The card counts as used at the release; the strike follows when the fall ends.
void MeteorMagicEffect::Tick(float, float) {
    if (_meteorView) _meteorView->SetPosition(PointUnderFinger());
    if (!WasReleased()) return;
    StopTicking();
    const bool isInside = _meteorView && _meteorView->Drop(&MeteorMagicEffect::Explode);
    // From here the fall is the view's own: ending a later drag must not stop it.
    _meteorView = nullptr;
    if (isInside) {
        CountCast(true);
        ReportPerformed();
    } else {
        ReportFailed(static_cast<float>(Price()));
    }
    LeaveActiveEffects();
}

void MeteorMagicEffect::Destroy() {
    LeaveActiveEffects();
    StopTicking();
    if (_meteorView) _meteorView->Destroy();
}

void MeteorMagicEffect::Explode(glm::vec3 position, float sqrRange, bool isPlayerPerforming) {
    if (OnExploded()) OnExploded()(position, sqrRange, isPlayerPerforming);
}

}  // namespace Vosk::Magic::Runtime
