#include "features/UI/CantAffordEffectUIView.h"

#include "core/Components/OwnTimer.h"
#include "core/Helpers/AnimatorHelper.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/UI/CantAffordEffectUIViewSettings.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::UI::Runtime {
namespace {
// A play lasts a little longer than its clip, so the clip always reaches its end.
constexpr float PLAY_MARGIN = 0.1f;
constexpr const char* CONTAINER_NAME = "CantAffordEffectUIViews";
}  // namespace

Core::Runtime::RingQueue<CantAffordEffectUIView*>& CantAffordEffectUIView::Pool() {
    static Core::Runtime::RingQueue<CantAffordEffectUIView*> pool;
    return pool;
}

// The pool outlives a game; the instances an earlier game left in it went with its scene.
void CantAffordEffectUIView::Init(Engine::Transform* parent, const CantAffordEffectUIViewSettings* settings) {
    ClearPool();
    _settings = settings;
    Engine::GameObject* container = parent->gameObject().scene().CreateGameObject(CONTAINER_NAME, parent);
    container->SetLayer(parent->gameObject().Layer());
    _parent = &container->transform();
    for (int i = 0; i < settings->PoolSize(); ++i) {
        CantAffordEffectUIView* effect = Instantiate();
        if (!effect) return;
        if (i == 0 && effect->_animator && effect->_animator->ClipCount() > 0) {
            _animationDuration = effect->_animator->ClipLength(0) + PLAY_MARGIN;
        }
        effect->Hide();
        Pool().Enqueue(effect);
    }
}

CantAffordEffectUIView* CantAffordEffectUIView::Instantiate() {
    Engine::GameObject* object = Engine::Templates::Instantiate(_settings->Template(), _parent);
    return object ? object->GetComponent<CantAffordEffectUIView>() : nullptr;
}

CantAffordEffectUIView* CantAffordEffectUIView::Create(const glm::vec3& position) {
    // The pool grows with demand: if four effects play at once from a pool of three, the fourth is
    // new and joins the pool when it finishes, leaving four idle.
    CantAffordEffectUIView* effect = Pool().Empty() ? Instantiate() : Pool().Dequeue();
    if (effect) effect->PlayAt(position);
    return effect;
}

// Only forgets the idle effects; their scene objects are not destroyed here.
void CantAffordEffectUIView::ClearPool() {
    while (!Pool().Empty()) Pool().Dequeue();
}

int CantAffordEffectUIView::IdleCount() { return static_cast<int>(Pool().Count()); }

void CantAffordEffectUIView::PlayAt(const glm::vec3& position) {
    transform().SetPosition(position);
    Show();
    if (_animator) Core::Runtime::AnimatorHelper::SetActive(*_animator, true, "Animation");
    _timer = Core::Runtime::VoskRoutineRunner::Run(this, _animationDuration, nullptr, [this] { Finish(); });
}

void CantAffordEffectUIView::Finish() {
    _timer = nullptr;
    if (_animator) _animator->SetEnabled(false);
    Hide();
    Pool().Enqueue(this);
}

// A fight's end stops every timer; an effect whose timer went that way goes back to
// the pool instead of staying on the screen.
void CantAffordEffectUIView::Update() {
    if (!Core::Runtime::IsOwnTimerRunning(_timer, this)) Finish();
}

// The timer's callback captures this object, so it must not fire after the object is gone.
void CantAffordEffectUIView::OnDestroy() { Core::Runtime::StopOwnTimer(_timer, this); }

}  // namespace Vosk::UI::Runtime
