#pragma once
#include <vector>

#include "core/Components/View.h"

namespace Vosk::Users::Runtime {
class User;
}

namespace Vosk::UI {

class LeaderboardUserUIView;

// The leaderboard tab: the top rows and, below them, the player's own row.
class LeaderboardUIView : public Core::Runtime::View {
public:
    std::vector<LeaderboardUserUIView*> _userViews;
    LeaderboardUserUIView* _userView = nullptr;

    using View::Show;
    // `sortedUsers` best first; the player's row shows place 0 when the player is not in it.
    void Show(const std::vector<Users::Runtime::User*>& sortedUsers, const Users::Runtime::User& user);
};

}  // namespace Vosk::UI
