#pragma once
#include "services/User/IUserService.h"

namespace Vosk::Services::Runtime {

// Stands in where the real service is not built: commands do nothing and every
// query answers a default.
class MockUserService : public IUserService {
public:
    void HandleDependenciesInjected() override;
    std::vector<Users::Runtime::User*> SortedUsers() const override;
    const std::vector<Users::Runtime::User*>& Opponents() const override;
    Users::Runtime::User* User() const override;
    Users::Runtime::User* Opponent() const override;
    int TrophiesPerVictory() const override;
    int TrophiesPerDefeat() const override;
    void Init() override;
    void GenerateNewOpponent() override;
    void AddTrophies(int trophies) override;
    void SetUserIconIndex(int iconIndex) override;
    void SetUsername(const std::string& value) override;

private:
    std::vector<Users::Runtime::User*> _opponents;
};

}  // namespace Vosk::Services::Runtime
