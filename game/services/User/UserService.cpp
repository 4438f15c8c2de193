/*
 * Keeps the player's profile in two places, the save data and a live user object, and builds the
 * opponents from the settings' models. Injection loads or creates the profile and sizes the
 * opponent list, Init fills that list, and only then can GenerateNewOpponent pick a real opponent.
 * Every later change to the player writes both copies.
 */
#include "services/User/UserService.h"

#include <algorithm>
#include <cassert>

#include "vosk/engine/Log.h"
#include "vosk/engine/Random.h"

namespace Vosk::Services::Runtime {
using UserRecord = Users::Runtime::User;

void UserService::DeclareInjectedFields(Core::Runtime::InjectedFields& fields) {
    fields.Value("_settings", _settings);
}

void UserService::HandleDependenciesInjected() {
    assert(_settings);
    _saveData = _saveData.Load();
    // A missing stored name marks a first launch; the profile must exist before the live user is
    // built from it below.
    if (!_saveData.Username()) CreateFirstProfile();
    // An edited file or a shorter icon list of a later build must not point past the icons;
    // the stored value is left as it is until the player picks another icon.
    _user = std::make_unique<UserRecord>(Username(), ClampIconIndex(IconIndex()), _saveData.Trophies(),
                                   _settings->ProfileIcons());
    // One null slot per model; SortedUsers skips them until Init fills them.
    _opponents.assign(_settings->Models().size(), nullptr);
}

void UserService::CreateFirstProfile() {
    const int number = Engine::Random::Range(MIN_NAME_NUMBER, MAX_NAME_NUMBER_EXCLUSIVE);
    _saveData.SetUsername("Player" + std::to_string(number));
    _saveData.SetIconIndex(Engine::Random::Range(0, static_cast<int>(_settings->ProfileIcons().size())));
    _saveData.SetTrophies(0);
}

void UserService::Init() {
    const auto& models = _settings->Models();
    _ownedOpponents.clear();
    for (std::size_t i = 0; i < models.size(); ++i) {
        _ownedOpponents.push_back(std::make_unique<UserRecord>(*models[i]));
        // Writes by index, which relies on HandleDependenciesInjected having sized the list to the
        // same models.
        _opponents[i] = _ownedOpponents.back().get();
    }
}

void UserService::GenerateNewOpponent() {
    // With no opponents there is no index to draw, so the current one stays. Otherwise a draw may
    // return the same opponent again.
    if (_opponents.empty()) return;
    _opponent = _opponents[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_opponents.size())))];
}

// Opponents in definition order, then the player; the stable sort keeps that order among
// equal trophies, so the player ranks below every opponent it only ties with.
std::vector<UserRecord*> UserService::SortedUsers() const {
    std::vector<UserRecord*> users;
    for (UserRecord* opponent : _opponents) {
        if (opponent) users.push_back(opponent);
    }
    users.push_back(_user.get());
    std::stable_sort(users.begin(), users.end(),
                     [](const UserRecord* a, const UserRecord* b) { return a->Trophies > b->Trophies; });
    return users;
}

// A negative amount takes trophies away: 120 stored and -30 added gives 90.
void UserService::AddTrophies(int trophies) { SetTrophies(_saveData.Trophies() + trophies); }

void UserService::SetTrophies(int trophies) {
    // SortedUsers ranks by the live user while AddTrophies adds to the saved total, so both must
    // change together.
    _user->Trophies = trophies;
    _saveData.SetTrophies(trophies);
}

void UserService::SetUserIconIndex(int iconIndex) { SetStoredIconIndex(ClampIconIndex(iconIndex)); }

void UserService::SetUsername(const std::string& value) {
    // An empty string also gives npos, so it is refused like a blank one. An accepted name is
    // stored untrimmed.
    if (value.find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
        Engine::Log::Warning("A user name cannot be empty or only spaces; kept \"" + Username() + "\"");
        return;
    }
    SetStoredUsername(value);
}

const std::string& UserService::Username() const {
    // Static because the function returns a reference, which must stay valid after the call when
    // no name is stored.
    static const std::string none;
    return _saveData.Username() ? *_saveData.Username() : none;
}

void UserService::SetStoredUsername(const std::string& value) {
    _saveData.SetUsername(value);
    _user->Name = value;
}

void UserService::SetStoredIconIndex(int iconIndex) {
    _saveData.SetIconIndex(iconIndex);
    _user->SetIconIndex(iconIndex);
}

int UserService::ClampIconIndex(int iconIndex) const {
    const int last = static_cast<int>(_settings->ProfileIcons().size()) - 1;
    // With 8 icons, 12 becomes 7 and -1 becomes 0. With no icons last is -1, and raising it to 0
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    return std::clamp(iconIndex, 0, std::max(last, 0));
}

}  // namespace Vosk::Services::Runtime
