/*
 * Loads the tornado's settings record through the reader, then checks the values that
 * TornadoView's drawing and movement depend on.
 */
#include "features/Magic/Views/TornadoViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Magic::Runtime {

void TornadoViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_template", _template);
    reader.Field("_sqrRange", _sqrRange);
    reader.Field("_speed", _speed);
    reader.Field("_rangeCircleVertexCount", _rangeCircleVertexCount);
    reader.Field("_rangeCircleYPosition", _rangeCircleYPosition);
    reader.Field("_minX", _minX);
    reader.Field("_maxX", _maxX);
    reader.Field("_maxZ", _maxZ);
    reader.Colour("_insideColor", _insideColor);
    reader.Colour("_outsideColor", _outsideColor);
    if (_template.empty()) reader.Fail("_template", "names no template");
    // The negated test also catches NaN, which would otherwise reach the square root that gives
    // the ring's radius.
    if (!(_sqrRange >= 0.0f)) reader.Fail("_sqrRange", "must not be negative");
    // Zero is allowed and keeps the tornado in place; a negative speed would make Wander step away
    // from its target.
    if (!(_speed >= 0.0f)) reader.Fail("_speed", "must not be negative");
    // Fewer than three points draw no circle, and a negative count has no line at all.
    if (_rangeCircleVertexCount < 3) reader.Fail("_rangeCircleVertexCount", "must be at least 3");
}

}  // namespace Vosk::Magic::Runtime
