#pragma once
#include "core/Components/View.h"

namespace Vosk::Engine::UI {
class Image;
class Text;
}  // namespace Vosk::Engine::UI
namespace Vosk::Users::Runtime {
class User;
}

namespace Vosk::UI::Runtime {

// A user's name and profile icon, in matchmaking and on the fight HUD.
class MatchmakingUserUIView : public Core::Runtime::View {
public:
    Engine::UI::Text* _usernameText = nullptr;
    Engine::UI::Image* _profileIconImage = nullptr;

    using View::Show;
    void Show(const Users::Runtime::User& user);
};

}  // namespace Vosk::UI::Runtime
