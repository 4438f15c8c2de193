/*
 * Builds users from the player's data or from a model, and resolves an icon index to a sprite name
 * through one list shared by all users.
 */
#include "features/UserService/User.h"

namespace Vosk::Users::Runtime {

User::User(std::string name, int iconIndex, int trophies, std::vector<std::string> profileIcons) {
    // The list must be replaced before SetIconIndex runs, which looks the name up in it.
    SharedProfileIcons() = std::move(profileIcons);
    Name = std::move(name);
    SetIconIndex(iconIndex);
    Trophies = trophies;
}

User::User(const UserModel& model) : Name(model.Name()), Trophies(model.Trophies()), _icon(model.Icon()) {}

void User::SetIconIndex(int iconIndex) {
    _iconIndex = iconIndex;
    const auto& icons = ProfileIcons();
    // The service clamps every index it hands over; an index outside the list shows no picture.
    const bool inRange = iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < icons.size();
    // With three icons, indexes 0 to 2 give a name, while -1 and 3 give an empty string.
    _icon = inRange ? icons[static_cast<std::size_t>(iconIndex)] : std::string();
}

const std::vector<std::string>& User::ProfileIcons() { return SharedProfileIcons(); }

std::vector<std::string>& User::SharedProfileIcons() {
    static std::vector<std::string> profileIcons;
    return profileIcons;
}

}  // namespace Vosk::Users::Runtime
