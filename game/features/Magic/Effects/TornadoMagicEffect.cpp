#include "features/Magic/Effects/TornadoMagicEffect.h"

#include "core/Config/RecordReader.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Magic/Views/TornadoView.h"

namespace Vosk::Magic::Runtime {

namespace {
TornadoMagicEffect::FrameAction& OnFrame() {
    static TornadoMagicEffect::FrameAction onFrame;
    return onFrame;
}

std::vector<Engine::Ref<TornadoView>>& Active() {
    static std::vector<Engine::Ref<TornadoView>> views;
    return views;
}
}  // namespace

void TornadoMagicEffect::InitStatic(FrameAction onFrame) { OnFrame() = std::move(onFrame); }

const std::vector<Engine::Ref<TornadoView>>& TornadoMagicEffect::ActiveViews() { return Active(); }

void TornadoMagicEffect::DestroyAllActive() {
    // Walks a copy, so the loop stays valid even if destroying a view changes the list.
    const std::vector<Engine::Ref<TornadoView>> views = Active();
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if (*it) (*it)->Destroy();
    }
    Active().clear();
}

void TornadoMagicEffect::Read(Core::Runtime::RecordReader& reader) {
    ReadPrice(reader);
    reader.Field("_sqrRange", _sqrRange);
    reader.Field("_pushSpeed", _pushSpeed);
    reader.Field("_damagePerSecond", _damagePerSecond);
    reader.Field("_duration", _duration);
    // Written as a negated >= so that NaN fails too; a plain < 0 would let it through.
    if (!(_sqrRange >= 0.0f)) reader.Fail("_sqrRange", "must not be negative");
    if (!(_duration >= 0.0f)) reader.Fail("_duration", "must not be negative");
}

// The opponent's tornado gets a view of its own: the player may be dragging this card's
// other one at the same moment.
void TornadoMagicEffect::Execute(bool isPlayerPerforming) {
    if (!isPlayerPerforming) {
        const Engine::Ref<TornadoView> view = TornadoView::Create(false);
        // No view means no tornado: nothing is counted or listed.
        if (!view) return;
        view->SetPosition(_enemyDropPosition);
        StartTornado(view, false);
        return;
    }
    StartDrag();
    _currentView = TornadoView::Create(true);
    JoinActiveEffects();
}

void TornadoMagicEffect::Tick(float, float) {
    if (_currentView) _currentView->SetPosition(PointUnderFinger());
    if (!WasReleased()) return;
    StopTicking();
    const Engine::Ref<TornadoView> view = _currentView;
    // Let go before Drop, so a Destroy during a later drag of this card cannot reach a tornado
    // already released; the lambda's copy of the reference carries the view on.
    _currentView = nullptr;
    const bool isInside = view && view->Drop([this, view](glm::vec3) { StartTornado(view, true); });
    if (isInside) {
        ReportPerformed();
    } else {
        ReportFailed(static_cast<float>(Price()));
    }
    LeaveActiveEffects();
}

void TornadoMagicEffect::Destroy() {
    LeaveActiveEffects();
    StopTicking();
    if (_currentView) _currentView->Destroy();
    _currentView = nullptr;
}

// The list outlives a game: the tornadoes of one that went mid-tornado went with its
// scene, their timers stopped before they could take them off.
void TornadoMagicEffect::StartTornado(const Engine::Ref<TornadoView>& view, bool isPlayerPerforming) {
    CountCast(isPlayerPerforming);
    std::erase_if(Active(), [](const Engine::Ref<TornadoView>& entry) { return !entry; });
    Active().push_back(view);
    Core::Runtime::VoskRoutineRunner::Run(
        this, _duration, [this, view, isPlayerPerforming](float) { ReportFrame(view, isPlayerPerforming); },
        [view] { EndTornado(view); });
}

// A view cleared early leaves its timer nothing to push with.
void TornadoMagicEffect::ReportFrame(const Engine::Ref<TornadoView>& view, bool isPlayerPerforming) const {
    if (!view || !OnFrame()) return;
    // Push speed and damage go out as read from the record, not scaled by frame time, since the
    // routine's float is ignored.
    OnFrame()({view->transform().Position(), _sqrRange, _pushSpeed, _damagePerSecond, isPlayerPerforming});
}

void TornadoMagicEffect::EndTornado(const Engine::Ref<TornadoView>& view) {
    auto& active = Active();
    // By life token, not address: a freed view's address may already belong to a new one.
    std::erase_if(active,
                  [&view](const Engine::Ref<TornadoView>& entry) { return entry.LifeToken() == view.LifeToken(); });
    if (view) view->Destroy();
}

}  // namespace Vosk::Magic::Runtime
