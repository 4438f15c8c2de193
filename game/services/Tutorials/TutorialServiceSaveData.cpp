/*
 * Writes and reads the tutorial's single saved flag as the JSON field "TutorialCompleted"; both
 * directions must keep the same key.
 */
#include "services/Tutorials/TutorialServiceSaveData.h"

#include "data-persistence/JsonFields.h"

namespace Vosk::Services::Runtime {

void TutorialServiceSaveData::SetTutorialCompleted(bool value) {
    // The field changes before Save, and each call saves, even with an unchanged value.
    _tutorialCompleted = value;
    Save();
}

void TutorialServiceSaveData::Write(nlohmann::ordered_json& json) const {
    json["TutorialCompleted"] = _tutorialCompleted;
}

bool TutorialServiceSaveData::Read(const nlohmann::ordered_json& json, std::string& error) {
    return Vosk::DataPersistence::Runtime::JsonFields(json, error).Read("TutorialCompleted", _tutorialCompleted);
}

}  // namespace Vosk::Services::Runtime
