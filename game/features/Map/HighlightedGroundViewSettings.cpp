/*
 * Reads the ground highlight's two fade times from a config record, each under the name of its
 * member.
 */
#include "features/Map/HighlightedGroundViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Maps::Runtime {

void HighlightedGroundViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_fadeInAnimationDuration", _fadeInAnimationDuration);
    reader.Field("_fadeOutAnimationDuration", _fadeOutAnimationDuration);
}

}  // namespace Vosk::Maps::Runtime
