/*
 * Fills one leaderboard row and then shows it; the trophies are formatted by KMBHelper, while the
 * place is printed exactly as given, zero included.
 */
#include "features/UI/LeaderboardUserUIView.h"

#include "core/Helpers/KMBHelper.h"
#include "features/UserService/User.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI {

void LeaderboardUserUIView::Show(const Users::Runtime::User& user, int place) {
    _placeText->text = std::to_string(place);
    _nameText->text = user.Name;
    _profileIconImage->SetSprite(user.Icon());
    _trophiesText->text = Core::Runtime::KMBHelper::Create(user.Trophies);
    View::Show();
}

}  // namespace Vosk::UI
