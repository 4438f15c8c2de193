#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace Vosk::Core::Runtime {
class RecordReader;
}

namespace Vosk::Vfx::Runtime {

// One particle system of an effect template, as a designer tunes it.
struct VfxParticleLayer {
    void Read(Core::Runtime::RecordReader& reader);

    glm::vec3 offset{0.0f};
    // Euler degrees; a cone emits along the layer's turned up axis.
    glm::vec3 rotation{0.0f};
    float duration = 1.0f;
    bool looping = false;
    glm::vec2 lifetime{0.5f, 1.0f};
    glm::vec2 speed{1.0f, 2.0f};
    glm::vec2 size{0.2f, 0.3f};
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeMultiplier = 1.0f;
    float gravity = 0.0f;
    float emissionRate = 0.0f;
    // (seconds into the cycle, particle count) pairs.
    std::vector<glm::vec2> bursts;
    bool cone = false;
    float shapeRadius = 0.0f;
    float shapeAngle = 25.0f;
    int maxParticles = 64;
    int sortingOrder = 0;
};

}  // namespace Vosk::Vfx::Runtime
