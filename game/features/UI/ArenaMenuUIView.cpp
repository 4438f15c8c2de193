/*
 * Fills the arena tab from the values it is given and then shows it. The widget pointers are used
 * without a check, so they all have to be wired up before the first call.
 */
#include "features/UI/ArenaMenuUIView.h"

#include "core/Components/AnimatorPlayerUIView.h"
#include "core/Components/SliderUIView.h"
#include "core/Helpers/KMBHelper.h"
#include "features/Arenas/Arena.h"
#include "features/UI/LeaderboardUserUIView.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {

void ArenaMenuUIView::Show(int diamonds, const Arenas::Runtime::Arena& currentArena, const Users::Runtime::User& user,
                           int userSpotInLeaderboard) {
    _diamondsText->text = Core::Runtime::KMBHelper::Create(diamonds);
    _arenaIconImage->SetSprite(currentArena.Icon());
    _arenaNameText->text = currentArena.Name();
    // The maximum goes in before the value, so the new win count is never set against the previous
    // arena's range.
    _progressSlider->SetMaxValue(static_cast<float>(currentArena.NeededWins()));
    _progressSlider->SetValue(static_cast<float>(currentArena.Wins()));
    _progressSliderText->text = std::to_string(currentArena.Wins()) + "/" + std::to_string(currentArena.NeededWins());
    _leaderboardUserUIView->Show(user, userSpotInLeaderboard);
    // The base class's Show comes last, once all the widgets hold the new values.
    View::Show();
}

void ArenaMenuUIView::PlayNewArenaAnimation() { _arenaUnlockedAnimatorPlayerUIView->Play("Animation"); }

}  // namespace Vosk::UI::Runtime
