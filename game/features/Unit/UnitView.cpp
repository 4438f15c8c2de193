#include "features/Unit/UnitView.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/Helpers/RingQueue.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Unit/Unit.h"
#include "features/Unit/UnitLayers.h"
#include "features/Unit/UnitViewSettings.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Renderer.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/SphereCollider.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/Time.h"

namespace Vosk::Units::Runtime {
namespace {

// Handles, not pointers: a pooled view whose object went with its scene is skipped, never touched.
using ViewQueue = Core::Runtime::RingQueue<Engine::Ref<UnitView>>;

struct ViewPools {
    std::unordered_map<std::string, ViewQueue> byTemplate;
    // Views made of each template: its queue has room for all of them.
    std::unordered_map<std::string, std::size_t> made;
    Engine::Ref<Engine::GameObject> parent;
};

ViewPools& Pools() {
    static ViewPools pools;
    return pools;
}

const glm::vec4 WHITE{1.0f};

int IsRunningId() {
    static const int id = Engine::Animator::StringToHash("IsRunning");
    return id;
}

int IsPushingId() {
    static const int id = Engine::Animator::StringToHash("IsPushing");
    return id;
}

// A part stops hearing that its object turns on and off once it has let both
// an enable and a disable pass; a part just built has only heard the enable.
// Switching a new view's parts off and on while they are still in cache spares
// the blast that first kills its unit a walk through every part of the view.
// The parts under the root have no physics body, so no body leaves the world.
void LetPartsHearTheirFirstDisable(Engine::Transform& root) {
    for (Engine::Transform* child : root.Children()) {
        child->gameObject().SetActive(false);
        child->gameObject().SetActive(true);
    }
}

UnitView* TakeLiveView(ViewQueue& queue) {
    while (!queue.Empty()) {
        if (UnitView* view = queue.Dequeue().Get()) return view;
    }
    return nullptr;
}

}  // namespace

UnitViewSettings* UnitView::_settings = nullptr;

void UnitView::InitStatic(UnitViewSettings* settings) {
    _settings = settings;
    Pools().parent = Engine::Scene::Current().CreateGameObject("Units");
}

UnitView* UnitView::Create(const std::string& templateName, glm::vec3 position, glm::quat rotation,
                           Runtime::Unit* unit) {
    auto& pools = Pools().byTemplate;
    if (auto found = pools.find(templateName); found != pools.end()) {
        if (UnitView* view = TakeLiveView(found->second)) {
            view->transform().SetPosition(position);
            view->transform().SetRotation(rotation);
            view->_numberOfPassedHealthGates = 0;
            view->Init(templateName, unit);
            return view;
        }
    }
    Engine::GameObject* object = Engine::Templates::Instantiate(templateName, position, rotation, Parent());
    UnitView* view = object ? object->GetComponent<UnitView>() : nullptr;
    if (!view) return nullptr;
    LetPartsHearTheirFirstDisable(object->transform());
    view->Init(templateName, unit);
    // A burst of deaths brings many views back in one frame: the queue grows here, with the view.
    view->_pool->Reserve(++Pools().made[templateName]);
    return view;
}

std::size_t UnitView::PoolCount(const std::string& templateName) {
    const auto& pools = Pools().byTemplate;
    const auto found = pools.find(templateName);
    return found == pools.end() ? 0 : found->second.Count();
}

std::size_t UnitView::PoolCount() {
    std::size_t count = 0;
    for (const auto& [name, queue] : Pools().byTemplate) count += queue.Count();
    return count;
}

Engine::Transform* UnitView::Parent() {
    Engine::GameObject* parent = Pools().parent.Get();
    return parent ? &parent->transform() : nullptr;
}

// The power-up outline is a second material: its room is made with the view,
// not at the first cast that outlines it.
void UnitView::SetParts(Parts parts) {
    _parts = std::move(parts);
    for (Engine::Renderer* renderer : _parts.renderers) renderer->ReserveSharedMaterials(2);
}

void UnitView::Init(const std::string& templateName, Runtime::Unit* unit) {
    if (_initialScale == glm::vec3(0.0f)) {
        _initialScale = transform().LocalScale();
        KeepBodySize();
    } else {
        UpdateScale();
    }
    if (!_pool || _template != templateName) {
        _template = templateName;
        _pool = &Pools().byTemplate[templateName];
    }
    _unit = unit;
    _pooled = false;
    UpdateBodyLayer();
    _isRunning = _isPushing = false;
    _appliedRunning = _appliedPushing = true;
    ApplyAnimation();
    for (Engine::Renderer* renderer : _parts.renderers) {
        const std::shared_ptr<Engine::Material>& own = renderer->material();
        if (!own) continue;
        own->SetMainTexture(_parts.defaultTexture);
        own->SetMainColor(WHITE);
        // Only a list that still carries an outline is rebuilt, so a plain reuse allocates nothing.
        if (renderer->sharedMaterials().size() != 1) renderer->SetSharedMaterials({own});
    }
    Show();
}

void UnitView::UpdateBodyLayer() {
    const int layer = !_unit->IsAlive() ? FALLEN_UNIT_LAYER : _unit->IsEnemy() ? ENEMY_UNIT_LAYER : UNIT_LAYER;
    gameObject().SetLayerRecursively(layer);
}

// The animator hears only changes.
void UnitView::ApplyAnimation() {
    if (!_parts.animator || _pooled) return;
    if (_isRunning != _appliedRunning) _parts.animator->SetBool(IsRunningId(), _appliedRunning = _isRunning);
    if (_isPushing != _appliedPushing) _parts.animator->SetBool(IsPushingId(), _appliedPushing = _isPushing);
}

void UnitView::LerpHeadScale(float t) {
    if (!_parts.headTransform) return;
    const float initial = _settings->InitialHeadScale();
    const float s = initial + std::clamp(t, 0.0f, 1.0f) * (_settings->FinalHeadScale() - initial);
    _parts.headTransform->SetLocalScale(glm::vec3(s));
}

void UnitView::Blink() {
    if (_flashTimer) return;
    // The timer holds only `this`: a view is never freed in play, and one that
    // goes with its scene stops its timer first (OnDestroy).
    _flashTimer = Core::Runtime::VoskRoutineRunner::Run(
        this, _settings->BlinkDuration(),
        [this](float) {
            if (Engine::Time::FrameCount() % 2 == 0) {
                SetMainLook(_parts.whiteTexture, _parts.flashColor);
            } else {
                SetMainLook(_parts.defaultTexture, WHITE);
            }
        },
        [this] {
            _flashTimer = nullptr;
            SetMainLook(_parts.whiteTexture, _parts.finalColor);
        });
}

void UnitView::ShowPowerUpOutline() {
    for (Engine::Renderer* renderer : _parts.renderers) {
        const auto& materials = renderer->sharedMaterials();
        if (materials.empty()) continue;
        renderer->SetSharedMaterials({materials.front(), _parts.outlineMaterial});
    }
}

void UnitView::HandlePassedHealthGate() {
    ++_numberOfPassedHealthGates;
    UpdateScale();
}

void UnitView::UpdateScale() {
    const float growth = std::pow(_settings->HealthGateScaleMultiplier(), static_cast<float>(_numberOfPassedHealthGates));
    transform().SetLocalScale(_initialScale * growth);
    KeepBodySize();
}

void UnitView::Destroy() {
    if (_flashTimer) {
        _flashTimer->Stop(this);
        _flashTimer = nullptr;
    }
    ViewQueue& pool = _pool ? *_pool : Pools().byTemplate[_template];
    pool.Enqueue(Engine::Ref<UnitView>(this));
    _pooled = true;
    Hide();
}

void UnitView::OnDestroy() {
    if (_flashTimer) _flashTimer->Stop(this);
    _flashTimer = nullptr;
    if (_unit) _unit->ForgetView(this);
}

void UnitView::SetMainLook(const Engine::Texture* texture, glm::vec4 colour) {
    for (Engine::Renderer* renderer : _parts.renderers) {
        const auto& own = renderer->material();
        if (!own) continue;
        own->SetMainTexture(texture);
        own->SetMainColor(colour);
    }
}

// The physics body keeps its authored size however much the view grows, so
// neighbours in a queue stay within reach of each other and a grown unit
// still touches the wall.
void UnitView::KeepBodySize() {
    if (!_parts.bodyCollider) return;
    const glm::vec3 scale = _parts.bodyCollider->transform().LossyScale();
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (largest > 0.0f) _parts.bodyCollider->radius = _parts.bodyRadius / largest;
}

}  // namespace Vosk::Units::Runtime
