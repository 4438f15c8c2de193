/*
 * Declares a menu that works on widgets it does not create and leaves starting a fight and opening
 * tab content to callbacks given at creation. The user is kept as a plain pointer that may be null
 * at first and can be replaced at any time; only the profile page depends on it.
 */
#pragma once
#include <functional>

#include "core/Components/View.h"

namespace Vosk::Engine {
class GameObject;
}
namespace Vosk::Engine::UI {
class Button;
class Image;
}  // namespace Vosk::Engine::UI
namespace Vosk::Users::Runtime {
class User;
}
namespace Vosk::UI {
class LeaderboardUIView;
class UserProfileMenuUIView;
}  // namespace Vosk::UI

namespace Vosk::UI::Runtime {

class ArenaMenuUIView;
class MainMenuUIViewSettings;
class MenuLockedPopupUIView;

// The menu between fights: the footer tabs (cards, arena, leaderboard), the clan,
// profile and settings buttons, and the start-fight button.
class MainMenuUIView : public Core::Runtime::View {
public:
    using Action = std::function<void()>;

    // These pointers start null and are used without a check, so whatever builds the view must
    // fill them in: the buttons before Init, the rest before a click needs them.
    Engine::UI::Button* _cardsButton = nullptr;
    Engine::UI::Button* _arenaButton = nullptr;
    Engine::UI::Button* _clanButton = nullptr;
    Engine::UI::Button* _leaderboardButton = nullptr;
    Engine::UI::Button* _profileButton = nullptr;
    Engine::UI::Button* _settingsButton = nullptr;
    Engine::UI::Button* _startFightButton = nullptr;
    Engine::UI::Image* _cardsButtonImage = nullptr;
    Engine::UI::Image* _arenaButtonImage = nullptr;
    Engine::UI::Image* _leaderboardButtonImage = nullptr;
    UserProfileMenuUIView* _userProfileMenu = nullptr;
    Engine::GameObject* _settingsMenu = nullptr;
    // A plain object, unlike the other two tabs, so it is switched with SetActive instead of Hide.
    Engine::GameObject* _cardMenuUIView = nullptr;
    ArenaMenuUIView* _arenaMenuUIView = nullptr;
    LeaderboardUIView* _leaderboardMenuUIView = nullptr;
    MenuLockedPopupUIView* _menuLockedPopupUIView = nullptr;

    static MainMenuUIView* Create(const MainMenuUIViewSettings* settings, Action onStartFight, Action openCards,
                                  Action openArena, Action openLeaderboard, Users::Runtime::User* user);
    void Init(Action onStartFight, Action openCards, Action openArena, Action openLeaderboard,
              Users::Runtime::User* user);

    using View::Show;
    // Replaces the stored user even when given null, after which the profile button does nothing.
    void Show(Users::Runtime::User* user);
    // The player, once the user service has made it.
    void SetUser(Users::Runtime::User* user) { _user = user; }
    void OnStartFightButtonClicked();
    void OpenSettingsMenu();
    void OpenProfileMenu();
    void OpenCardsMenu();
    void OpenArenaMenu();
    void OpenLeaderboardMenu();

    UserProfileMenuUIView* UserProfileMenu() const { return _userProfileMenu; }
    ArenaMenuUIView* ArenaMenu() const { return _arenaMenuUIView; }
    LeaderboardUIView* LeaderboardMenuUIView() const { return _leaderboardMenuUIView; }

private:
    // The clan button has no value here because it only opens the locked popup and never changes
    // the footer.
    enum class Tab { CARDS, ARENA, LEADERBOARD };
    void SelectFooter(Tab tab);

    // Shared by all instances, so the latest Create wins; the settings must outlive the view.
    static inline const MainMenuUIViewSettings* _settings = nullptr;
    Action _onStartFight;
    Action _openCards;
    Action _openArena;
    Action _openLeaderboard;
    Users::Runtime::User* _user = nullptr;
};

}  // namespace Vosk::UI::Runtime
