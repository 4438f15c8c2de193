#include "vosk/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vosk/engine/Random.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Engine {
namespace {
constexpr float GRAVITY = 9.81f;
// Frame times summed in floats fall a hair short of round numbers; a cycle of
// one second run in 60 steps of 1/60 must still end on the 60th.
constexpr float TIME_TOLERANCE = 1e-5f;

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}

float RangeOf(const glm::vec2& range) { return Random::CosmeticRange(range.x, range.y); }

glm::vec3 RandomDirection() {
    const float z = Random::CosmeticRange(-1.0f, 1.0f);
    const float angle = Random::CosmeticRange(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Uniform over the cap of the unit sphere within `angle` degrees of +y.
glm::vec3 RandomConeDirection(float angleDegrees) {
    const float cosMax = std::cos(glm::radians(std::clamp(angleDegrees, 0.0f, 180.0f)));
    const float y = Random::CosmeticRange(cosMax, 1.0f);
    const float angle = Random::CosmeticRange(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {r * std::cos(angle), y, r * std::sin(angle)};
}
}  // namespace

ParticleSystem::ParticleSystem() { Registry().push_back(this); }
ParticleSystem::~ParticleSystem() { std::erase(Registry(), this); }

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Registry(); }

// The cycle's first particles appear at the next simulation step, so a system
// set up right after it was added still starts with its opening bursts.
void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _cycleStarted = false;
    _time = 0.0f;
    _emissionDebt = 0.0f;
    _particles.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::Stop() { _playing = false; }
void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    _playing = false;
    Clear();
    Play();
}

void ParticleSystem::Update() { Simulate(Engine::Time::DeltaTime()); }

void ParticleSystem::Simulate(float deltaTime) {
    Age(deltaTime);
    if (!_playing) return;
    if (!_cycleStarted) {
        EmitForInterval(-1.0f, 0.0f);
        _cycleStarted = true;
    }
    float remaining = deltaTime;
    // A long frame can span several cycles of a looping system.
    while (remaining > 0.0f) {
        const float step = std::min(remaining, duration - _time);
        EmitForInterval(_time, _time + step);
        _time += step;
        remaining -= step;
        if (_time < duration - TIME_TOLERANCE) break;
        if (!looping || duration <= 0.0f) {
            _playing = false;
            break;
        }
        _time = 0.0f;
        EmitForInterval(-1.0f, 0.0f);
    }
}

// Bursts with a time in (from, to] and the rate's share of the interval; an
// interval that starts below 0 is the start of a cycle and fires its t = 0 bursts.
void ParticleSystem::EmitForInterval(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        const bool atStart = burst.time <= 0.0f && from < 0.0f;
        if (atStart || (burst.time > from && burst.time <= to && burst.time > 0.0f)) Emit(burst.count);
    }
    if (from < 0.0f) return;
    _emissionDebt += emissionRate * (to - from);
    const int whole = static_cast<int>(_emissionDebt + TIME_TOLERANCE * emissionRate);
    _emissionDebt -= static_cast<float>(whole);
    Emit(whole);
}

// Most frames of a running effect emit nothing: its transform is read only when a particle is made.
void ParticleSystem::Emit(int count) {
    if (count <= 0 || static_cast<int>(_particles.size()) >= maxParticles) return;
    const glm::vec3 origin = transform().Position();
    const glm::quat rotation = transform().Rotation();
    const glm::vec3 lossy = glm::abs(transform().LossyScale());
    const float scale = std::max({lossy.x, lossy.y, lossy.z});
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        const glm::vec3 direction =
            shape == ParticleShape::Cone ? rotation * RandomConeDirection(shapeAngle) : RandomDirection();
        const float distance = shapeRadius > 0.0f ? Random::CosmeticRange(0.0f, shapeRadius) * scale : 0.0f;
        Particle p{};
        p.position = origin + direction * distance;
        p.velocity = direction * (RangeOf(startSpeed) * scale);
        p.lifetime = std::max(0.0001f, RangeOf(startLifetime));
        p.size = RangeOf(startSize) * scale;
        _particles.push_back(p);
    }
}

// One pass: the spent are dropped as the rest move on, which keeps their order.
void ParticleSystem::Age(float deltaTime) {
    if (_particles.empty()) return;
    const glm::vec3 fall(0.0f, -GRAVITY * gravityModifier * deltaTime, 0.0f);
    Particle* const begin = _particles.data();
    Particle* const end = begin + _particles.size();
    Particle* kept = begin;
    for (Particle* p = begin; p != end; ++p) {
        p->age += deltaTime;
        if (p->age >= p->lifetime) continue;
        p->velocity += fall;
        p->position += p->velocity * deltaTime;
        if (kept != p) *kept = *p;
        ++kept;
    }
    _particles.resize(static_cast<std::size_t>(kept - begin));
}

glm::vec4 ParticleSystem::ColorAt(const Particle& p) const {
    return glm::mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

float ParticleSystem::SizeAt(const Particle& p) const {
    return p.size * glm::mix(1.0f, endSizeMultiplier, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

}  // namespace Vosk::Engine
