/*
 * Shows the matched pair for a set time and then passes control on through a callback. Create must
 * come first, because Show takes the length of the wait from the shared settings stored there.
 */
#include "features/UI/MatchmakingUIView.h"

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/UI/MatchmakingUIViewSettings.h"
#include "features/UI/MatchmakingUserUIView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"

namespace Vosk::UI::Runtime {

MatchmakingUIView* MatchmakingUIView::Create(const MatchmakingUIViewSettings* settings,
                                             std::function<void()> onMatchMade) {
    _settings = settings;
    Engine::GameObject* object = Engine::Templates::Instantiate(settings->Template());
    auto* view = object ? object->GetComponent<MatchmakingUIView>() : nullptr;
    if (view) view->Init(std::move(onMatchMade));
    return view;
}

void MatchmakingUIView::Init(std::function<void()> onOpponentShown) {
    _onOpponentShown = std::move(onOpponentShown);
    Hide();
}

void MatchmakingUIView::Show(const Users::Runtime::User& user, const Users::Runtime::User& opponent) {
    _user->Show(user);
    _opponent->Hide();
    _opponent->Show(opponent);
    Core::Runtime::VoskRoutineRunner::Run(this, _settings->MatchMadeDuration(), nullptr, [this] {
        // The callback runs before the screen is hidden, so it must leave this view alive.
        _onOpponentShown();
        Hide();
    });
    View::Show();
}

}  // namespace Vosk::UI::Runtime
