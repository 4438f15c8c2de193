/*
 * Spawns effects from per-template pools and takes them back when they end. Create reuses an idle
 * instance or instantiates one, and Init resets its place, target and timer and registers it for
 * ticks if it needs them. Tick then moves it and counts down, and Hide queues it for reuse and
 * unregisters it. The pools, their name index and the scene root sit in one set of statics that
 * all views share.
 */
#include "vfx/VfxView.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/gtx/norm.hpp>

#include "core/DependencyInjection/TickService.h"
#include "core/Helpers/RingQueue.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/ParticleSystem.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Vfx::Runtime {

using Core::Runtime::TickService;

struct VfxView::TemplatePool {
    std::string name;
    Pool idle;
    Engine::Ref<Engine::GameObject> parent;
    // Counts instances made, while spawned counts uses: one instance reused for three spawns gives
    // 1 and 3.
    int created = 0;
    int spawned = 0;
};

namespace {

// Compared with a squared length, so a scale vector shorter than 1e-5 counts as unset.
constexpr float UNSET_SCALE_SQR_LENGTH = 1e-10f;

struct VfxStatics {
    // Map nodes stay where they are, so instances keep a pointer to their template's pool.
    std::map<std::string, VfxView::TemplatePool*, std::less<>> byName;
    // Owned through pointers, so when the vector grows the pools stay put and each view's
    // _template remains valid.
    std::vector<std::unique_ptr<VfxView::TemplatePool>> pools;
    Engine::Ref<Engine::GameObject> root;
};

// Built on first use, so it does not depend on the order in which other static objects are
// initialised.
VfxStatics& S() {
    static VfxStatics statics;
    return statics;
}

bool IsUnset(const glm::quat& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f; }

// Entries whose reference yields nothing are dropped for good and the next is tried. Null tells
// Create to instantiate.
VfxView* TakeIdle(VfxView::Pool& pool) {
    while (!pool.Empty()) {
        if (VfxView* view = pool.Dequeue().Get()) return view;
    }
    return nullptr;
}

}  // namespace

VfxView::~VfxView() {
    // Keeps the tick service from holding a pointer to a destroyed view.
    if (_isRegisteredTickable) TickService::UnregisterTickable(this);
}

void VfxView::InitStatic() {
    if (S().root) return;
    S().root = Engine::Scene::Current().CreateGameObject("Vfx");
}

VfxView::TemplatePool& VfxView::PoolOf(std::string_view templateName) {
    // The transparent comparator finds a string_view without building a string. An unknown name
    // gets an empty pool below, even when it is merely asked about through GetPool.
    if (auto found = S().byName.find(templateName); found != S().byName.end()) return *found->second;
    auto pool = std::make_unique<TemplatePool>();
    pool->name = std::string(templateName);
    TemplatePool* raw = pool.get();
    S().pools.push_back(std::move(pool));
    S().byName.emplace(raw->name, raw);
    return *raw;
}

VfxView::Pool& VfxView::GetPool(std::string_view templateName) { return PoolOf(templateName).idle; }

Engine::Transform* VfxView::GetParent(std::string_view templateName) {
    TemplatePool& pool = PoolOf(templateName);
    if (!pool.parent) {
        // The container hangs under the root, so the root must exist before the next line
        // dereferences it.
        InitStatic();
        pool.parent = Engine::Scene::Current().CreateGameObject("Pool_" + pool.name, &S().root->transform());
    }
    return &pool.parent->transform();
}

VfxView* VfxView::Create(const VfxViewParams& params) {
    TemplatePool& pool = PoolOf(params.Template);
    VfxView* view = TakeIdle(pool.idle);
    if (!view) view = Instantiate(pool);
    if (!view) return nullptr;
    ++pool.spawned;
    return view->Init(params);
}

VfxView* VfxView::Instantiate(TemplatePool& pool) {
    Engine::GameObject* object = Engine::Templates::Instantiate(pool.name, GetParent(pool.name));
    if (!object) return nullptr;
    auto* view = object->GetComponent<VfxView>();
    if (!view) {
        Engine::Log::Error("effect template " + pool.name + " has no VfxView");
        // Without this, an object that belongs to no pool would stay behind under the container.
        Engine::Scene::Current().Destroy(object);
        return nullptr;
    }
    view->_template = &pool;
    ++pool.created;
    return view;
}

std::vector<VfxView::PoolInfo> VfxView::Pools() {
    std::vector<PoolInfo> list;
    // The map iterates in key order, so the list comes out sorted by template name.
    for (const auto& [name, pool] : S().byName) {
        list.push_back({name, static_cast<int>(pool->idle.Count()), pool->created, pool->spawned});
    }
    return list;
}

VfxView* VfxView::Init(const VfxViewParams& params) {
    _transform = &transform();
    _followTarget = params.FollowTarget ? Engine::Ref<Engine::GameObject>(&params.FollowTarget->gameObject()) : nullptr;
    _followTargetOffset = params.FollowTargetOffset;
    _transform->SetPosition(params.TargetPosition);
    _transform->SetRotation(IsUnset(params.TargetRotation) ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : params.TargetRotation);
    _transform->SetLocalScale(glm::length2(params.TargetScale) < UNSET_SCALE_SQR_LENGTH ? glm::vec3(1.0f)
                                                                                         : params.TargetScale);
    // Decided once per spawn: a target that is missing or inactive now means the effect plays out
    // at TargetPosition. Losing the target later ends the effect in Tick.
    _shouldFollowTarget = FollowTargetExists();
    _isFollowTargetOffsetRotationRelative = params.IsFollowTargetOffsetRotationRelative;
    // Also sets _hasTimer, which the registration test below reads.
    _timer = StartTimer(params);
    _isLive = true;
    // A lasting effect that stays where it was put needs no tick at all.
    if (_hasTimer || _shouldFollowTarget) Register();
    Show();
    return this;
}

float VfxView::StartTimer(const VfxViewParams& params) {
    _hasTimer = params.DurationOption != VfxDurationOption::FOREVER;
    switch (params.DurationOption) {
        case VfxDurationOption::FIXED_DURATION:
            return params.Duration;
        case VfxDurationOption::PARTICLE_SYSTEM_DURATION:
            // Without a particle system the time is 0, so the first tick hides the effect.
            return _particleSystem ? _particleSystem->Duration() : 0.0f;
        case VfxDurationOption::FOREVER:
            return 0.0f;
        case VfxDurationOption::LONGEST_CHILD_PARTICLE_SYSTEM_DURATION:
            return LongestChildParticleSystemDuration();
    }
    throw std::out_of_range("VfxDurationOption " + std::to_string(static_cast<int>(params.DurationOption)));
}

float VfxView::LongestChildParticleSystemDuration() {
    _childSystems.clear();
    gameObject().GetComponentsInChildren<Engine::ParticleSystem>(_childSystems, true);
    // Children lasting 1.5, 3 and 2 give 3; with no particle systems the result stays 0 and the
    // first tick ends the effect.
    float longest = 0.0f;
    for (const Engine::ParticleSystem* system : _childSystems) longest = std::max(longest, system->Duration());
    return longest;
}

void VfxView::Register() {
    if (_isRegisteredTickable) return;
    _isRegisteredTickable = true;
    TickService::RegisterTickable(this);
}

void VfxView::Hide() {
    // A second hide, or one before Init, stops here and does not reach View::Hide.
    if (!_isLive) return;
    _isLive = false;
    // A view that did not come from Instantiate has no template and joins no queue.
    if (_template) _template->idle.Enqueue(Engine::Ref<VfxView>(this));
    if (_isRegisteredTickable) {
        _isRegisteredTickable = false;
        TickService::UnregisterTickable(this);
    }
    View::Hide();
}

void VfxView::Tick(float deltaTime, float) {
    if (_shouldFollowTarget) {
        // Must come before FollowTarget, which dereferences the target unchecked.
        if (!FollowTargetExists()) {
            Hide();
            return;
        }
        FollowTarget();
    }
    if (!_hasTimer) return;
    // A duration of 0.5 with ticks of 0.2 runs down to 0.3, 0.1 and -0.1, so the third tick hides
    // the effect.
    _timer -= deltaTime;
    if (_timer <= 0.0f) Hide();
}

bool VfxView::FollowTargetExists() const { return _followTarget && _followTarget->ActiveInHierarchy(); }

void VfxView::FollowTarget() {
    const Engine::Transform& target = _followTarget->transform();
    // A relative offset turns with the target: (1, 0, 0) on a target turned 180 degrees about y
    // becomes (-1, 0, 0).
    const glm::vec3 offset =
        _isFollowTargetOffsetRotationRelative ? target.Rotation() * _followTargetOffset : _followTargetOffset;
    _transform->SetPosition(target.Position() + offset);
}

}  // namespace Vosk::Vfx::Runtime
