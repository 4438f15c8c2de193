/*
 * Holds the player's name, icon index and trophies as one saved record: the setters change a value
 * and save it, and the two overrides turn the values into JSON and back for the save base class.
 */
#pragma once
#include <optional>
#include <string>

#include "data-persistence/SaveData.h"

namespace Vosk::Services::Runtime {

class UserServiceSaveData : public Vosk::DataPersistence::Runtime::SaveData<UserServiceSaveData> {
public:
    // Nothing until a name is first set; stored as null.
    const std::optional<std::string>& Username() const { return _username; }
    void SetUsername(std::optional<std::string> value);
    int IconIndex() const { return _iconIndex; }
    void SetIconIndex(int value);
    int Trophies() const { return _trophies; }
    void SetTrophies(int value);

    void Write(nlohmann::ordered_json& json) const override;
    bool Read(const nlohmann::ordered_json& json, std::string& error) override;

protected:
    std::string SaveFile() const override { return "userService"; }

private:
    std::optional<std::string> _username;
    // An index into the profile icons, so the default is the first one.
    int _iconIndex = 0;
    int _trophies = 0;
};

}  // namespace Vosk::Services::Runtime
