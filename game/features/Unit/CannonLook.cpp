#include "features/Unit/CannonLook.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void CannonLook::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.Colour("_baseColor", _baseColor);
    reader.Colour("_barrelColor", _barrelColor);
    reader.Field("_baseSize", _baseSize);
    reader.Field("_barrelSize", _barrelSize);
    reader.Field("_barrelOffset", _barrelOffset);
    reader.Field("_spawnPointOffset", _spawnPointOffset);
    reader.Field("_colliderSize", _colliderSize);
    reader.Field("_animationDuration", _animationDuration);
    reader.Field("_shotClipLength", _shotClipLength);
    reader.Field("_recoilDistance", _recoilDistance);
    reader.Field("_sliderOffset", _sliderOffset);
    reader.Field("_sliderSize", _sliderSize);
    reader.Colour("_sliderBackColor", _sliderBackColor);
    reader.Colour("_sliderFillColor", _sliderFillColor);
    if (_template.empty()) reader.Fail("_template", "names no template");
    if (!(_shotClipLength > 0.0f)) reader.Fail("_shotClipLength", "must be above 0");
    if (!(_animationDuration >= 0.0f)) reader.Fail("_animationDuration", "must not be negative");
}

}  // namespace Vosk::Units::Runtime
