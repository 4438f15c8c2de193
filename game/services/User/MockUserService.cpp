/*
 * Keeps no state between calls, so they may come in any order, even before Init.
 */
#include "services/User/MockUserService.h"

namespace Vosk::Services::Runtime {

void MockUserService::HandleDependenciesInjected() {}

std::vector<Users::Runtime::User*> MockUserService::SortedUsers() const { return {}; }

// The return type is a reference, so a member has to back it; nothing here adds to that list.
const std::vector<Users::Runtime::User*>& MockUserService::Opponents() const { return _opponents; }

// Null, as is Opponent(), so callers have to check before reading a profile.
Users::Runtime::User* MockUserService::User() const { return nullptr; }

Users::Runtime::User* MockUserService::Opponent() const { return nullptr; }

int MockUserService::TrophiesPerVictory() const { return 0; }

int MockUserService::TrophiesPerDefeat() const { return 0; }

void MockUserService::Init() {}

void MockUserService::GenerateNewOpponent() {}

void MockUserService::AddTrophies(int) {}

void MockUserService::SetUserIconIndex(int) {}

void MockUserService::SetUsername(const std::string&) {}

}  // namespace Vosk::Services::Runtime
