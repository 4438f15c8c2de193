#include "features/Magic/Effects/DropMagicEffect.h"

#include "features/Magic/Views/DropMagicView.h"

namespace Vosk::Magic::Runtime {

void DropMagicEffect::Execute(bool isPlayerPerforming) {
    if (!isPlayerPerforming) {
        Fire(false);
        return;
    }
    StartDrag();
    _dropView = DropMagicView::Create(true, DropCardType());
    JoinActiveEffects();
}

// A card whose view could not be made has no place to be dropped on, so it is refunded.
void DropMagicEffect::Tick(float, float) {
    if (_dropView) _dropView->SetPosition(PointUnderFinger());
    if (!WasReleased()) return;
    StopTicking();
    const bool isInside = _dropView && _dropView->Drop();
    if (isInside) {
        Fire(true);
        ReportPerformed();
    } else {
        ReportFailed(static_cast<float>(Price()));
    }
    LeaveActiveEffects();
}

void DropMagicEffect::Destroy() {
    LeaveActiveEffects();
    StopTicking();
    if (_dropView) _dropView->Destroy();
}

void DropMagicEffect::Fire(bool isPlayerPerforming) {
    CountCast(isPlayerPerforming);
    Perform(isPlayerPerforming);
}

}  // namespace Vosk::Magic::Runtime
