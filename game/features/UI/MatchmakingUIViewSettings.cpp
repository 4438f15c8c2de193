/*
 * Reads the template name, the search range and the display time from the record, reporting an
 * empty name or a negative display time; zero is accepted.
 */
#include "features/UI/MatchmakingUIViewSettings.h"

#include "core/Config/RecordReader.h"

namespace Vosk::UI::Runtime {

void MatchmakingUIViewSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("Template", _template);
    reader.Field("MinMaxSearchDuration", _minMaxSearchDuration);
    reader.Field("MatchMadeDuration", _matchMadeDuration);
    if (_template.empty()) reader.Fail("Template", "names no template");
    if (_matchMadeDuration < 0.0f) reader.Fail("MatchMadeDuration", "must not be negative");
}

}  // namespace Vosk::UI::Runtime
