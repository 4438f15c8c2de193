/*
 * Declares the service that hands out the player, the current opponent and the leaderboard as User
 * pointers, while the player's stored name, icon and trophies sit in a save-data member. Callers
 * get bare pointers and a reference to the opponent list, so ownership stays here. The settings
 * arrive by injection and the victory and defeat amounts are read straight from them, so those two
 * queries need injection to have run first.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "features/UserService/User.h"
#include "services/User/IUserService.h"
#include "services/User/UserServiceSaveData.h"
#include "services/User/UserServiceSettings.h"

namespace Vosk::Services::Runtime {

// The player's profile and trophies, the made-up opponents and the leaderboard.
class UserService : public IUserService {
public:
    static constexpr int MIN_NAME_NUMBER = 1000;
    // Exclusive, so the highest number in the range is 9998.
    static constexpr int MAX_NAME_NUMBER_EXCLUSIVE = 9999;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& fields) override;
    void HandleDependenciesInjected() override;

    std::vector<Users::Runtime::User*> SortedUsers() const override;
    const std::vector<Users::Runtime::User*>& Opponents() const override { return _opponents; }
    // Null until the profile object has been made; the service keeps ownership of it.
    Users::Runtime::User* User() const override { return _user.get(); }
    Users::Runtime::User* Opponent() const override { return _opponent; }
    int TrophiesPerVictory() const override { return _settings->TrophiesPerVictory(); }
    int TrophiesPerDefeat() const override { return _settings->TrophiesPerDefeat(); }
    void Init() override;
    void GenerateNewOpponent() override;
    void AddTrophies(int trophies) override;
    void SetUserIconIndex(int iconIndex) override;
    // A name that is empty or only spaces is refused and the old one kept.
    void SetUsername(const std::string& value) override;

    const std::string& Username() const;
    int IconIndex() const { return _saveData.IconIndex(); }
    void SetTrophies(int trophies);

private:
    void CreateFirstProfile();
    void SetStoredUsername(const std::string& value);
    void SetStoredIconIndex(int iconIndex);
    int ClampIconIndex(int iconIndex) const;

    UserServiceSettings* _settings = nullptr;

    UserServiceSaveData _saveData;
    std::unique_ptr<Users::Runtime::User> _user;
    std::vector<std::unique_ptr<Users::Runtime::User>> _ownedOpponents;
    std::vector<Users::Runtime::User*> _opponents;
    // Not owned, and null until an opponent is set.
    Users::Runtime::User* _opponent = nullptr;
};

}  // namespace Vosk::Services::Runtime
