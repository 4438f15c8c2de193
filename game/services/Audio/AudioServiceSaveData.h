#pragma once
#include <string>

#include "data-persistence/SaveData.h"

namespace Vosk::Services::Runtime {

// The music switch is stored under its field name, the other two under their
// property names; the file format keeps that mixture.
class AudioServiceSaveData : public Vosk::DataPersistence::Runtime::SaveData<AudioServiceSaveData> {
public:
    bool IsMusicOn() const { return _isMusicOn; }
    void SetIsMusicOn(bool value);
    bool AreSoundsOn() const { return _areSoundsOn; }
    void SetAreSoundsOn(bool value);
    bool AreVibrationsOn() const { return _areVibrationsOn; }
    void SetAreVibrationsOn(bool value);

    void Write(nlohmann::ordered_json& json) const override;
    bool Read(const nlohmann::ordered_json& json, std::string& error) override;

protected:
    std::string SaveFile() const override { return "audioService"; }

private:
    bool _isMusicOn = true;
    bool _areSoundsOn = true;
    bool _areVibrationsOn = true;
};

}  // namespace Vosk::Services::Runtime
