/*
 * Fills the HUD's settings from a config record and reports each missing entry under its own field
 * name. Two helpers do the work, one for links to other records and one for template names, so
 * each field is read and checked in a single step.
 */
#include "services/UI/HUDUIServiceSettings.h"

#include "core/Config/RecordReader.h"
#include "features/UI/CantAffordEffectUIViewSettings.h"
#include "features/UI/HUDUIViewSettings.h"
#include "features/UI/MainMenuUIViewSettings.h"
#include "features/UI/MatchmakingUIViewSettings.h"
#include "features/UI/PickCardUIViewSettings.h"
#include "features/UI/PickGateCardUIViewSettings.h"

namespace Vosk::Services::Runtime {
namespace {
// The fields start as null, so a pointer still null after the read means that no record was
// linked. As a template it serves each settings type without a cast.
template <class T>
void Required(Core::Runtime::RecordReader& reader, std::string_view name, T*& field) {
    reader.Record(name, field);
    if (!field) reader.Fail(name, "names no record");
}

// A template is referred to by name, so here an empty string marks the missing entry, where
// Required looks for null.
void RequiredTemplate(Core::Runtime::RecordReader& reader, std::string_view name, std::string& field) {
    reader.Field(name, field);
    if (field.empty()) reader.Fail(name, "names no template");
}
}  // namespace

// Every screen is built from these at start-up, so none may be missing.
void HUDUIServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    Required(reader, "_hudUIViewSettings", _hudUIViewSettings);
    Required(reader, "_mainMenuUIViewSettings", _mainMenuUIViewSettings);
    Required(reader, "_matchmakingUIViewSettings", _matchmakingUIViewSettings);
    Required(reader, "_cantAffordEffectUIViewSettings", _cantAffordEffectUIViewSettings);
    RequiredTemplate(reader, "_pickCardsUIViewTemplate", _pickCardsUIViewTemplate);
    Required(reader, "_pickCardUIViewSettings", _pickCardUIViewSettings);
    Required(reader, "_pickGateCardUIViewSettings", _pickGateCardUIViewSettings);
    RequiredTemplate(reader, "_victoryUIView", _victoryUIView);
    RequiredTemplate(reader, "_defeatUIView", _defeatUIView);
    RequiredTemplate(reader, "_newCardUIView", _newCardUIView);
}

}  // namespace Vosk::Services::Runtime
