#include "tutorials/TutorialStep.h"

#include "core/Config/RecordReader.h"

namespace Vosk::Tutorials::Runtime {

// The anchors are fractions of the screen; outside 0..1 the box would leave it.
void TutorialStep::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_bigText", _bigText);
    reader.Field("_smallText", _smallText);
    reader.Field("_blocksRaycasts", _blocksRaycasts);
    reader.Field("_xPosition", _xPosition);
    reader.Field("_yPosition", _yPosition);
    reader.Field("_highlightedArea", _highlightedArea);
    if (!(_xPosition >= 0.0f && _xPosition <= 1.0f)) reader.Fail("_xPosition", "must be from 0 to 1");
    if (!(_yPosition >= 0.0f && _yPosition <= 1.0f)) reader.Fail("_yPosition", "must be from 0 to 1");
}

}  // namespace Vosk::Tutorials::Runtime
