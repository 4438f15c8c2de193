#include "features/Unit/UnitLook.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void UnitLook::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.Field("_scale", _scale);
    reader.Colour("_teamColor", _teamColor);
    reader.Colour("_finalColor", _finalColor);
    reader.Field("_bodySize", _bodySize);
    reader.Field("_headSize", _headSize);
    reader.Field("_headHeight", _headHeight);
    reader.Field("_bodyRadius", _bodyRadius);
    reader.Colour("_outlineColor", _outlineColor);
    reader.Field("_outlineWidth", _outlineWidth);
    reader.Field("_runClipLength", _runClipLength);
    reader.Field("_pushClipLength", _pushClipLength);
    reader.Field("_shadowSize", _shadowSize);
    reader.Colour("_shadowColor", _shadowColor);
    reader.Field("_runBobHeight", _poseMotion.runBobHeight);
    reader.Field("_runSwayDegrees", _poseMotion.runSwayDegrees);
    reader.Field("_runLeanDegrees", _poseMotion.runLeanDegrees);
    reader.Field("_pushLeanDegrees", _poseMotion.pushLeanDegrees);
    reader.Field("_pushPulseDegrees", _poseMotion.pushPulseDegrees);
    if (_template.empty()) reader.Fail("_template", "names no template");
    if (!(_scale > 0.0f)) reader.Fail("_scale", "must be above 0");
    if (!(_bodyRadius > 0.0f)) reader.Fail("_bodyRadius", "must be above 0");
    if (!(_runClipLength > 0.0f)) reader.Fail("_runClipLength", "must be above 0");
    if (!(_pushClipLength > 0.0f)) reader.Fail("_pushClipLength", "must be above 0");
}

}  // namespace Vosk::Units::Runtime
