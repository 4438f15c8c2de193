#include "features/UI/LeaderboardUIView.h"

#include <algorithm>

#include "features/UI/LeaderboardUserUIView.h"
#include "features/UserService/User.h"

namespace Vosk::UI {

void LeaderboardUIView::Show(const std::vector<Users::Runtime::User*>& sortedUsers, const Users::Runtime::User& user) {
    // Fewer users than rows leaves the rest empty rather than reading past the list.
    for (std::size_t i = 0; i < _userViews.size(); ++i) {
        if (i < sortedUsers.size()) {
            _userViews[i]->Show(*sortedUsers[i], static_cast<int>(i) + 1);
        } else {
            _userViews[i]->Hide();
        }
    }
    const auto found = std::find(sortedUsers.begin(), sortedUsers.end(), &user);
    const int place = found == sortedUsers.end() ? 0 : static_cast<int>(found - sortedUsers.begin()) + 1;
    _userView->Show(user, place);
    View::Show();
}

}  // namespace Vosk::UI
