#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "vosk/engine/Component.h"

namespace Vosk::Engine {

class Texture;

struct ParticleBurst {
    float time;  // seconds into the cycle
    int count;
};

enum class ParticleShape {
    Sphere,  // in every direction
    Cone,    // within `shapeAngle` degrees of the transform's up
};

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
};

// Billboard particles for short effects: a cycle of `duration` seconds that
// emits at `emissionRate` per second and in bursts, optionally looping.
// Particles live in world space, fall with `gravityModifier` × 9.81 m/s², fade
// from `startColor` to `endColor` and grow by `endSizeMultiplier` over their
// life. Sizes, speeds and the shape's radius grow with the largest axis of the
// transform's world scale, so a scaled effect is a bigger copy of itself. The
// simulation runs in Update with scaled time and draws its values from the
// engine's cosmetic random stream, so a seeded run is the same every time and
// effects never change the fight. With
// `playOnAwake` the system starts whenever its object becomes active.
class ParticleSystem : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    static const std::vector<ParticleSystem*>& All();

    void Play();
    // Stops emitting; living particles finish their lives.
    void Stop();
    void Clear();
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    float Duration() const { return duration; }
    // Seconds into the current cycle.
    float Time() const { return _time; }
    const std::vector<Particle>& Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    glm::vec4 ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

    // Advances by `deltaTime` seconds; Update calls it with the frame's scaled time.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void Update() override;

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    glm::vec2 startLifetime{1.0f, 1.0f};  // min, max seconds
    glm::vec2 startSpeed{1.0f, 2.0f};     // min, max world units per second
    glm::vec2 startSize{0.2f, 0.3f};      // min, max world units
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeMultiplier = 1.0f;
    float gravityModifier = 0.0f;
    float emissionRate = 10.0f;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 0.0f;  // particles start this far out at most
    float shapeAngle = 25.0f;
    int maxParticles = 500;
    // A soft round dot when empty.
    const Texture* texture = nullptr;
    int sortingOrder = 0;

private:
    void Emit(int count);
    void EmitForInterval(float from, float to);
    void Age(float deltaTime);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _cycleStarted = false;
    float _time = 0.0f;
    float _emissionDebt = 0.0f;
};

}  // namespace Vosk::Engine
