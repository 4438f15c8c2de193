#pragma once
#include <functional>
#include <vector>

#include "core/Components/View.h"
#include "features/UI/TutorialStepActiveObjects.h"

namespace Vosk::Core::Runtime {
class VoskImage;
}
namespace Vosk::Engine {
class Animator;
class GameObject;
}  // namespace Vosk::Engine
namespace Vosk::Engine::UI {
class Button;
class Text;
}  // namespace Vosk::Engine::UI
namespace Vosk::Users::Runtime {
class User;
}

namespace Vosk::UI::Runtime {

class HUDUIViewSettings;
class MatchmakingUserUIView;

// The fight screen's frame: the clock with its overtime banner, the two players and
// the home button with its are-you-sure panel.
class HUDUIView : public Core::Runtime::View {
public:
    // Seconds the overtime banner and its countdown numbers stay up.
    static constexpr float BANNER_DURATION = 0.8f;
    // The clock pulses every second from here down.
    static constexpr float COUNTDOWN_SECONDS = 10.0f;

    Engine::UI::Button* _homeButton = nullptr;
    Engine::UI::Button* _closeAreYouSureButton = nullptr;
    Engine::UI::Button* _cancelExitButton = nullptr;
    Engine::UI::Button* _exitFightButton = nullptr;
    Engine::GameObject* _areYouSurePanel = nullptr;
    Core::Runtime::VoskImage* _timerBackgroundImage = nullptr;
    Engine::UI::Text* _timerText = nullptr;
    Engine::Animator* _timerAnimator = nullptr;
    Engine::UI::Text* _overtimeText = nullptr;
    MatchmakingUserUIView* _playerProfile = nullptr;
    MatchmakingUserUIView* _opponentProfile = nullptr;
    std::vector<TutorialStepActiveObjects> _tutorialStepActiveObjects;

    static HUDUIView* Create(const HUDUIViewSettings* settings, std::function<void()> closeAction);
    void Init(std::function<void()> closeAction);

    using View::Show;
    void Show(const Users::Runtime::User& player, const Users::Runtime::User& opponent);
    void UpdateGameTimer(float gameTime, bool isOvertime);
    void UpdateOvertime(bool isOvertime);
    void ShowAreYouSurePanel();
    void HideAreYouSurePanel();
    void GoToHome();
    void TutorialStep(int step);

    // The last whole second the countdown pulsed; it carries over from fight to fight.
    int LastSecond() const { return lastSecond; }

private:
    void FlashBanner();

    static inline const HUDUIViewSettings* _settings = nullptr;
    int lastSecond = -1;
    std::function<void()> _closeAction;
};

}  // namespace Vosk::UI::Runtime
