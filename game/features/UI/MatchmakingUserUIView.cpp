/*
 * Puts a user's name and icon into the widgets before showing them, replacing those of the
 * previous user.
 */
#include "features/UI/MatchmakingUserUIView.h"

#include "features/UserService/User.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {

void MatchmakingUserUIView::Show(const Users::Runtime::User& user) {
    _usernameText->text = user.Name;
    _profileIconImage->SetSprite(user.Icon());
    View::Show();
}

}  // namespace Vosk::UI::Runtime
