/*
 * Loads the measurements and colours of one gate template from a config record, then reports the
 * values that would leave the gate without a template, a visible extent or a passage. The checks
 * look at the members, so they come after the reads.
 */
#include "features/Gates/GateLook.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Gates::Runtime {

void GateLook::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.Field("_width", _width);
    reader.Field("_height", _height);
    reader.Field("_postSize", _postSize);
    reader.Field("_barThickness", _barThickness);
    reader.Field("_passageDepthAndHeight", _passageDepthAndHeight);
    reader.Colour("_passageColor", _passageColor);
    reader.Field("_iconSize", _iconSize);
    reader.Field("_labelSize", _labelSize);
    reader.Field("_labelHeight", _labelHeight);
    reader.Field("_labelWidth", _labelWidth);
    reader.Colour("_labelColor", _labelColor);
    if (_template.empty()) reader.Fail("_template", "names no template");
    // The comparison is negated so that NaN fails as well; `_width <= 0.0f` would be false for NaN
    // and let it through. The checks below are written the same way.
    if (!(_width > 0.0f)) reader.Fail("_width", "must be above 0");
    if (!(_height > 0.0f)) reader.Fail("_height", "must be above 0");
    // Units are told of a gate only by its passage; one of no size would never hear them.
    if (!(_passageDepthAndHeight.x > 0.0f && _passageDepthAndHeight.y > 0.0f))
        reader.Fail("_passageDepthAndHeight", "must be above 0 both ways");
    if (!(_labelSize > 0.0f)) reader.Fail("_labelSize", "must be above 0");
    if (!(_labelWidth > 0.0f)) reader.Fail("_labelWidth", "must be above 0");
}

}  // namespace Vosk::Gates::Runtime
