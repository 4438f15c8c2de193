#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Config/ConfigRecord.h"

namespace Vosk::Magic::Runtime {

// How the three magic view templates are built: the range circle's line, the meteor body and
// the two tornado looks. Asset "CFG_MagicViewLook".
class MagicViewLook : public Core::Runtime::ConfigRecord {
public:
    // World units across the range circle's line.
    float LineWidth() const { return _lineWidth; }
    // Where the meteor body hangs, from the point it will strike.
    glm::vec3 MeteorStartOffset() const { return _meteorStartOffset; }
    float MeteorSize() const { return _meteorSize; }
    glm::vec4 MeteorColor() const { return _meteorColor; }
    glm::vec4 MeteorGlowColor() const { return _meteorGlowColor; }
    float TornadoHeight() const { return _tornadoHeight; }
    // Across the top of the funnel.
    float TornadoWidth() const { return _tornadoWidth; }
    glm::vec4 YourTornadoColor() const { return _yourTornadoColor; }
    glm::vec4 EnemyTornadoColor() const { return _enemyTornadoColor; }
    float TornadoSpinDegreesPerSecond() const { return _tornadoSpinDegreesPerSecond; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    float _lineWidth = 0.2f;
    glm::vec3 _meteorStartOffset{0.0f, 8.0f, 4.0f};
    float _meteorSize = 1.2f;
    glm::vec4 _meteorColor{0.45f, 0.25f, 0.15f, 1.0f};
    glm::vec4 _meteorGlowColor{1.0f, 0.55f, 0.1f, 0.6f};
    float _tornadoHeight = 3.0f;
    float _tornadoWidth = 2.4f;
    glm::vec4 _yourTornadoColor{0.7f, 0.85f, 1.0f, 0.85f};
    glm::vec4 _enemyTornadoColor{0.55f, 0.2f, 0.25f, 0.85f};
    float _tornadoSpinDegreesPerSecond = 360.0f;
};

}  // namespace Vosk::Magic::Runtime
