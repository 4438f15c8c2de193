/*
 * Loads a cannon's look from a config record, reports values that cannot work, and derives the
 * barrel's motion from the timings it read.
 */
#include "features/Unit/CannonLook.h"

#include <algorithm>

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void CannonLook::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.Colour("_baseColor", _baseColor);
    reader.Colour("_barrelColor", _barrelColor);
    reader.Colour("_turretColor", _turretColor);
    reader.Field("_baseSize", _baseSize);
    reader.Field("_turretSize", _turretSize);
    reader.Field("_turretOffset", _turretOffset);
    reader.Field("_barrelSize", _barrelSize);
    reader.Field("_barrelOffset", _barrelOffset);
    reader.Field("_spawnPointOffset", _spawnPointOffset);
    reader.Field("_colliderSize", _colliderSize);
    reader.Field("_animationDuration", _animationDuration);
    reader.Field("_shotClipLength", _shotClipLength);
    reader.Field("_recoilDistance", _recoilDistance);
    reader.Field("_shotPopScale", _shotPopScale);
    reader.Field("_sliderOffset", _sliderOffset);
    reader.Field("_sliderSize", _sliderSize);
    reader.Field("_sliderTiltDegrees", _sliderTiltDegrees);
    reader.Colour("_sliderBackColor", _sliderBackColor);
    reader.Colour("_sliderFillColor", _sliderFillColor);
    if (_template.empty()) reader.Fail("_template", "names no template");
    // ShotMotion divides by this length, so zero must be refused. Writing the test as a negated
    // comparison also catches NaN, which fails every ordering comparison.
    if (!(_shotClipLength > 0.0f)) reader.Fail("_shotClipLength", "must be above 0");
    if (!(_animationDuration >= 0.0f)) reader.Fail("_animationDuration", "must not be negative");
}

// The third value is the shot's moment as a fraction of the clip: 0.15 over 0.6 gives 0.25. A lead
// time longer than the clip is capped, so 0.6 over 0.3 gives 1, the clip's end.
CannonShotPose::Motion CannonLook::ShotMotion() const {
    return {_recoilDistance, _shotPopScale, std::min(_animationDuration / _shotClipLength, 1.0f)};
}

}  // namespace Vosk::Units::Runtime
