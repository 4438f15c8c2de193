#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Components/View.h"
#include "core/DependencyInjection/ITickable.h"
#include "vfx/VfxViewParams.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Vosk::Engine

namespace Vosk::Core::Runtime {
template <class T>
class RingQueue;
}

namespace Vosk::Vfx::Runtime {

// One pooled effect: placed at spawn, optionally following a target, ended by
// its timer and put back at the end of its template's queue. Instances are
// never destroyed during play; every template's pool only grows.
class VfxView : public Core::Runtime::View, public Core::Runtime::ITickable {
public:
    using Pool = Core::Runtime::RingQueue<Engine::Ref<VfxView>>;

    // What the report shows of one template's pool.
    struct PoolInfo {
        std::string templateName;
        int idle = 0;
        int created = 0;
        int spawned = 0;
    };

    // One template's idle queue, container and counts; opaque outside the view.
    struct TemplatePool;

    ~VfxView() override;

    // Creates the scene's root object "Vfx".
    static void InitStatic();
    static Pool& GetPool(std::string_view templateName);
    // The "Pool_<template>" container under the root, made on first request.
    static Engine::Transform* GetParent(std::string_view templateName);
    // The oldest idle instance, or a new one when none is idle, started. Nothing
    // (the template library logs why) when the template is unknown.
    static VfxView* Create(const VfxViewParams& params);
    static std::vector<PoolInfo> Pools();

    // Throws std::out_of_range for a duration option outside the four values.
    VfxView* Init(const VfxViewParams& params);
    void Hide() override;
    void Tick(float deltaTime, float unscaledDeltaTime) override;

    void SetParticleSystem(Engine::ParticleSystem* particleSystem) { _particleSystem = particleSystem; }
    bool IsLive() const { return _isLive; }
    bool IsRegisteredTickable() const { return _isRegisteredTickable; }
    float TimeLeft() const { return _timer; }

private:
    static TemplatePool& PoolOf(std::string_view templateName);
    static VfxView* Instantiate(TemplatePool& pool);
    float StartTimer(const VfxViewParams& params);
    float LongestChildParticleSystemDuration();
    // A pooled target that went back to its own pool counts as gone: following
    // it would pin the effect to an object that is no longer on the field.
    bool FollowTargetExists() const;
    void FollowTarget();
    void Register();

    Engine::ParticleSystem* _particleSystem = nullptr;
    Engine::Transform* _transform = nullptr;
    TemplatePool* _template = nullptr;
    Engine::Ref<Engine::GameObject> _followTarget;
    glm::vec3 _followTargetOffset{0.0f};
    float _timer = 0.0f;
    bool _shouldFollowTarget = false;
    bool _isFollowTargetOffsetRotationRelative = false;
    bool _hasTimer = false;
    bool _isRegisteredTickable = false;
    // An effect hidden twice must not enter its queue twice: two spawns would share it.
    bool _isLive = false;
    std::vector<Engine::ParticleSystem*> _childSystems;
};

}  // namespace Vosk::Vfx::Runtime
