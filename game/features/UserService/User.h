#pragma once
#include <string>
#include <vector>

#include "features/UserService/UserModel.h"

namespace Vosk::Users::Runtime {

// Someone shown in matchmaking and on the leaderboard: the player or a made-up opponent.
class User {
public:
    // The player; the icons become the ones every user's IconIndex picks from.
    User(std::string name, int iconIndex, int trophies, std::vector<std::string> profileIcons);
    // A made-up opponent: its icon is its own, so IconIndex stays 0 and means nothing.
    explicit User(const UserModel& model);

    std::string Name;
    int Trophies = 0;

    int IconIndex() const { return _iconIndex; }
    // Also shows the profile icon of that index.
    void SetIconIndex(int iconIndex);
    // The sprite's name of the profile picture.
    const std::string& Icon() const { return _icon; }

    static const std::vector<std::string>& ProfileIcons();

private:
    static std::vector<std::string>& SharedProfileIcons();

    int _iconIndex = 0;
    std::string _icon;
};

}  // namespace Vosk::Users::Runtime
