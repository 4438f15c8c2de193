/*
 * Declares the arena tab as a set of widget pointers, filled from outside, and two calls: one
 * writes a player's and an arena's state into them and shows the tab, the other plays the unlock
 * animation.
 */
#pragma once
#include "core/Components/View.h"

namespace Vosk::Arenas::Runtime {
class Arena;
}
namespace Vosk::Core::Runtime {
class AnimatorPlayerUIView;
class SliderUIView;
}  // namespace Vosk::Core::Runtime
namespace Vosk::Engine::UI {
class Image;
class Text;
}  // namespace Vosk::Engine::UI
namespace Vosk::Users::Runtime {
class User;
}
namespace Vosk::UI {
class LeaderboardUserUIView;
}

namespace Vosk::UI::Runtime {

// The arena tab: diamonds, the arena's emblem and its wins so far, the player's place.
class ArenaMenuUIView : public Core::Runtime::View {
public:
    Engine::UI::Text* _diamondsText = nullptr;
    Engine::UI::Image* _arenaIconImage = nullptr;
    Engine::UI::Text* _arenaNameText = nullptr;
    Core::Runtime::SliderUIView* _progressSlider = nullptr;
    Engine::UI::Text* _progressSliderText = nullptr;
    Core::Runtime::AnimatorPlayerUIView* _arenaUnlockedAnimatorPlayerUIView = nullptr;
    // Declared one namespace further out than its neighbours; the name is still found from here
    // because Runtime is nested in Vosk::UI.
    LeaderboardUserUIView* _leaderboardUserUIView = nullptr;

    using View::Show;
    // This overload would hide the base class's Show, which the using line keeps callable on this
    // type.
    void Show(int diamonds, const Arenas::Runtime::Arena& currentArena, const Users::Runtime::User& user,
              int userSpotInLeaderboard);
    void PlayNewArenaAnimation();
};

}  // namespace Vosk::UI::Runtime
