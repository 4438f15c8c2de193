/*
 * Fills a unit look from a config record, reading each value by its key straight into the matching
 * member.
 */
#include "features/Unit/UnitLook.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Units::Runtime {

void UnitLook::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.PositiveField("_scale", _scale);
    reader.Colour("_teamColor", _teamColor);
    reader.Colour("_finalColor", _finalColor);
    reader.Colour("_flashColor", _flashColor);
    reader.Field("_bodySize", _bodySize);
    reader.Field("_headSize", _headSize);
    reader.Field("_headHeight", _headHeight);
    reader.PositiveField("_bodyRadius", _bodyRadius);
    reader.Colour("_outlineColor", _outlineColor);
    reader.Field("_outlineWidth", _outlineWidth);
    reader.PositiveField("_runClipLength", _runClipLength);
    reader.PositiveField("_pushClipLength", _pushClipLength);
    reader.Field("_shadowSize", _shadowSize);
    reader.Colour("_shadowColor", _shadowColor);
    // The record stores these five values flat beside the others; here they are gathered into the
    // one struct that PoseMotion hands out whole.
    reader.Field("_runBobHeight", _poseMotion.runBobHeight);
    reader.Field("_runSwayDegrees", _poseMotion.runSwayDegrees);
    reader.Field("_runLeanDegrees", _poseMotion.runLeanDegrees);
    reader.Field("_pushLeanDegrees", _poseMotion.pushLeanDegrees);
    reader.Field("_pushPulseDegrees", _poseMotion.pushPulseDegrees);
    // The template name is empty by default, unlike the sizes and colours, so it is tested once
    // the fields are read.
    if (_template.empty()) reader.Fail("_template", "names no template");
}

}  // namespace Vosk::Units::Runtime
