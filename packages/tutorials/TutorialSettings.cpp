#include "tutorials/TutorialSettings.h"

#include "core/Config/RecordReader.h"
#include "tutorials/PointerUIViewSettings.h"
#include "tutorials/TutorialStep.h"

namespace Vosk::Tutorials::Runtime {

// The controller builds the box and the hand from these at once, so neither may be missing.
void TutorialSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_tutorialUIViewTemplate", _tutorialUIViewTemplate);
    reader.Record("_pointerUIViewSettings", _pointerUIViewSettings);
    reader.Records("_tutorialSteps", _tutorialSteps);
    if (_tutorialUIViewTemplate.empty()) reader.Fail("_tutorialUIViewTemplate", "names no template");
    if (!_pointerUIViewSettings) reader.Fail("_pointerUIViewSettings", "names no record");
}

}  // namespace Vosk::Tutorials::Runtime
