/*
 * Holds one saved flag telling whether the tutorial is done, false until it is set or read.
 * Changing it through the setter also saves it, so callers need no separate save.
 */
#pragma once
#include <string>

#include "data-persistence/SaveData.h"

namespace Vosk::Services::Runtime {

class TutorialServiceSaveData : public Vosk::DataPersistence::Runtime::SaveData<TutorialServiceSaveData> {
public:
    bool TutorialCompleted() const { return _tutorialCompleted; }
    void SetTutorialCompleted(bool value);

    void Write(nlohmann::ordered_json& json) const override;
    bool Read(const nlohmann::ordered_json& json, std::string& error) override;

protected:
    std::string SaveFile() const override { return "tutorialService"; }

private:
    bool _tutorialCompleted = false;
};

}  // namespace Vosk::Services::Runtime
