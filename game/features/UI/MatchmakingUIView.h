#pragma once
#include <functional>

#include "core/Components/View.h"

namespace Vosk::Users::Runtime {
class User;
}

namespace Vosk::UI::Runtime {

class MatchmakingUIViewSettings;
class MatchmakingUserUIView;

// The player and the chosen opponent, shown for a while before the fight begins.
class MatchmakingUIView : public Core::Runtime::View {
public:
    MatchmakingUserUIView* _user = nullptr;
    MatchmakingUserUIView* _opponent = nullptr;

    static MatchmakingUIView* Create(const MatchmakingUIViewSettings* settings, std::function<void()> onMatchMade);
    void Init(std::function<void()> onOpponentShown);

    using View::Show;
    // The callback runs when the wait is over, then the screen hides itself. A second
    // show while waiting starts a second wait.
    void Show(const Users::Runtime::User& user, const Users::Runtime::User& opponent);

private:
    static inline const MatchmakingUIViewSettings* _settings = nullptr;
    std::function<void()> _onOpponentShown;
};

}  // namespace Vosk::UI::Runtime
