#pragma once
#include "core/Components/View.h"

namespace Vosk::Engine::UI {
class Image;
class Text;
}  // namespace Vosk::Engine::UI
namespace Vosk::Users::Runtime {
class User;
}

namespace Vosk::UI {

// One leaderboard row: place, name, icon and trophies.
class LeaderboardUserUIView : public Core::Runtime::View {
public:
    Engine::UI::Text* _placeText = nullptr;
    Engine::UI::Text* _nameText = nullptr;
    Engine::UI::Image* _profileIconImage = nullptr;
    Engine::UI::Text* _trophiesText = nullptr;

    using View::Show;
    void Show(const Users::Runtime::User& user, int place);
};

}  // namespace Vosk::UI
