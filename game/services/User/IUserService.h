#pragma once
#include <string>
#include <vector>

#include "core/DependencyInjection/IVoskService.h"
#include "features/UserService/UserForward.h"

namespace Vosk::Services::Runtime {

// The player's profile and trophies, the made-up opponents and the leaderboard.
class IUserService : public Core::Runtime::IVoskService {
public:
    // A new list on every read: everyone ranked by trophies.
    virtual std::vector<Users::Runtime::User*> SortedUsers() const = 0;
    virtual const std::vector<Users::Runtime::User*>& Opponents() const = 0;
    // The player.
    virtual Users::Runtime::User* User() const = 0;
    virtual Users::Runtime::User* Opponent() const = 0;
    virtual int TrophiesPerVictory() const = 0;
    virtual int TrophiesPerDefeat() const = 0;
    virtual void Init() = 0;
    virtual void GenerateNewOpponent() = 0;
    virtual void AddTrophies(int trophies) = 0;
    virtual void SetUserIconIndex(int iconIndex) = 0;
    virtual void SetUsername(const std::string& value) = 0;
};

}  // namespace Vosk::Services::Runtime
