/*
 * Connects the main menu's buttons to its tabs, popups and callbacks. Create stores the settings
 * in a static that all instances share, builds the template and hands the callbacks to Init.
 * Opening a tab hides the other two, leaves the opening of its own content to the matching
 * callback and then repaints the footer. Until a tab is first opened, the footer keeps the look it
 * was built with.
 */
#include "features/UI/MainMenuUIView.h"

#include "features/UI/ArenaMenuUIView.h"
#include "features/UI/LeaderboardUIView.h"
#include "features/UI/MainMenuUIViewSettings.h"
#include "features/UI/MenuLockedPopupUIView.h"
#include "features/UI/UserProfileMenuUIView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::UI::Runtime {

MainMenuUIView* MainMenuUIView::Create(const MainMenuUIViewSettings* settings, Action onStartFight,
                                       Action openCards, Action openArena, Action openLeaderboard,
                                       Users::Runtime::User* user) {
    _settings = settings;
    Engine::GameObject* object = Engine::Templates::Instantiate(settings->Template());
    auto* view = object ? object->GetComponent<MainMenuUIView>() : nullptr;
    if (view) {
        view->Init(std::move(onStartFight), std::move(openCards), std::move(openArena), std::move(openLeaderboard),
                   user);
    }
    return view;
}

void MainMenuUIView::Init(Action onStartFight, Action openCards, Action openArena, Action openLeaderboard,
                          Users::Runtime::User* user) {
    _user = user;
    // The handlers read the stored callbacks only when clicked, so they can be wired before the
    // callbacks are moved in. None of the four may be an empty function, since they are called
    // without a check.
    _cardsButton->OnClick() += [this] { OpenCardsMenu(); };
    _arenaButton->OnClick() += [this] { OpenArenaMenu(); };
    _clanButton->OnClick() += [this] { _menuLockedPopupUIView->Show(); };
    _leaderboardButton->OnClick() += [this] { OpenLeaderboardMenu(); };
    _settingsButton->OnClick() += [this] { OpenSettingsMenu(); };
    _profileButton->OnClick() += [this] { OpenProfileMenu(); };
    _startFightButton->OnClick() += [this] { OnStartFightButtonClicked(); };
    _onStartFight = std::move(onStartFight);
    _openCards = std::move(openCards);
    _openArena = std::move(openArena);
    _openLeaderboard = std::move(openLeaderboard);
}

void MainMenuUIView::Show(Users::Runtime::User* user) {
    _user = user;
    View::Show();
}

void MainMenuUIView::OnStartFightButtonClicked() { _onStartFight(); }

void MainMenuUIView::OpenSettingsMenu() { _settingsMenu->SetActive(true); }

void MainMenuUIView::OpenProfileMenu() {
    // Without a user the click does nothing; Show or SetUser can supply one later.
    if (_user) _userProfileMenu->Show(*_user);
}

void MainMenuUIView::OpenCardsMenu() {
    // Nothing in this class activates the card menu, so the callback has to do it; the other two
    // tabs only switch it off.
    _openCards();
    _arenaMenuUIView->Hide();
    _leaderboardMenuUIView->Hide();
    SelectFooter(Tab::CARDS);
}

void MainMenuUIView::OpenArenaMenu() {
    _cardMenuUIView->SetActive(false);
    _openArena();
    _leaderboardMenuUIView->Hide();
    SelectFooter(Tab::ARENA);
}

void MainMenuUIView::OpenLeaderboardMenu() {
    _cardMenuUIView->SetActive(false);
    _arenaMenuUIView->Hide();
    _openLeaderboard();
    SelectFooter(Tab::LEADERBOARD);
}

void MainMenuUIView::SelectFooter(Tab tab) {
    // The static settings must be set by Create before this runs. For ARENA the arena image gets
    // the selected sprite and the cards and leaderboard images get the unselected one, so exactly
    // one tab is marked.
    const auto sprite = [tab](Tab own) {
        return own == tab ? _settings->FooterButtonSelectedSprite() : _settings->FooterButtonUnselectedSprite();
    };
    _cardsButtonImage->SetSprite(sprite(Tab::CARDS));
    _arenaButtonImage->SetSprite(sprite(Tab::ARENA));
    _leaderboardButtonImage->SetSprite(sprite(Tab::LEADERBOARD));
}

}  // namespace Vosk::UI::Runtime
