/*
 * Loads the drop magic view's settings record field by field through the reader, then reports a
 * missing template name, a negative squared range or too few circle points against the field at
 * fault.
 */
#include "features/Magic/Views/DropMagicViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void DropMagicViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.Field("_sqrRange", _sqrRange);
    reader.Field("_dropDuration", _dropDuration);
    reader.Field("_rangeCircleVertexCount", _rangeCircleVertexCount);
    reader.Field("_rangeCircleYPosition", _rangeCircleYPosition);
    reader.Field("_minX", _minX);
    reader.Field("_maxX", _maxX);
    reader.Field("_minZ", _minZ);
    reader.Field("_maxZ", _maxZ);
    reader.Field("_wallOffset", _wallOffset);
    reader.Colour("_insideColor", _insideColor);
    reader.Colour("_outsideColor", _outsideColor);
    if (_template.empty()) reader.Fail("_template", "names no template");
    // Written as a negated comparison so that NaN, which is false in any >= test, fails here too;
    // zero passes.
    if (!(_sqrRange >= 0.0f)) reader.Fail("_sqrRange", "must not be negative");
    // Fewer than three points draw no circle, and a negative count has no line at all.
    if (_rangeCircleVertexCount < 3) reader.Fail("_rangeCircleVertexCount", "must be at least 3");
}

}  // namespace Vosk::Magic::Runtime
