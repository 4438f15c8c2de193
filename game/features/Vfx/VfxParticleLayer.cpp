/*
 * Reads one particle system's tuning from its record, then checks the values that have limits.
 */
#include "features/Vfx/VfxParticleLayer.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Vfx::Runtime {

void VfxParticleLayer::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_offset", offset);
    reader.Field("_rotation", rotation);
    reader.Field("_duration", duration);
    reader.Field("_looping", looping);
    reader.Field("_lifetime", lifetime);
    reader.Field("_speed", speed);
    reader.Field("_size", size);
    reader.Colour("_startColor", startColor);
    reader.Colour("_endColor", endColor);
    reader.Field("_endSizeMultiplier", endSizeMultiplier);
    reader.Field("_gravity", gravity);
    reader.Field("_emissionRate", emissionRate);
    reader.Field("_bursts", bursts);
    reader.Field("_cone", cone);
    reader.Field("_shapeRadius", shapeRadius);
    reader.Field("_shapeAngle", shapeAngle);
    reader.Field("_maxParticles", maxParticles);
    reader.Field("_sortingOrder", sortingOrder);
    // Zero passes; only a duration below it is reported.
    if (duration < 0.0f) reader.Fail("_duration", "must not be negative");
    // x is the shortest life and y the longest: 0.5 to 1 passes, 1 to 0.5 fails, and so does 0 to
    // 1. Equal ends are allowed.
    if (lifetime.x <= 0.0f || lifetime.y < lifetime.x) reader.Fail("_lifetime", "must be above 0, smallest first");
    if (maxParticles < 1) reader.Fail("_maxParticles", "must be at least 1");
}

}  // namespace Vosk::Vfx::Runtime
