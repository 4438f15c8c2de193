#pragma once
#include <string>
#include <vector>

#include "core/Config/ConfigRecord.h"
#include "features/UserService/UserModel.h"

namespace Vosk::Services::Runtime {

// Designer tuning of UserService, asset "CFG_UserServiceSettings".
class UserServiceSettings : public Core::Runtime::ConfigRecord {
public:
    // The made-up opponents, in leaderboard tie order.
    const std::vector<Users::Runtime::UserModel*>& Models() const { return _models; }
    // The sprite names a player can choose from; the player's icon index points in here.
    const std::vector<std::string>& ProfileIcons() const { return _profileIcons; }
    int TrophiesPerVictory() const { return _trophiesPerVictory; }
    // Negative takes trophies away.
    int TrophiesPerDefeat() const { return _trophiesPerDefeat; }

    void Read(Core::Runtime::RecordReader& reader) override;

private:
    std::vector<Users::Runtime::UserModel*> _models;
    std::vector<std::string> _profileIcons;
    int _trophiesPerVictory = 0;
    int _trophiesPerDefeat = 0;
    // A designer reference only; nothing in play reads it.
    std::string _jsonAsset;
};

}  // namespace Vosk::Services::Runtime
