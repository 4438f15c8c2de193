/*
 * Drives the fight screen: Create builds it from a template, Init wires the buttons and leaves it
 * hidden, and Show fills in both players and clears what the last fight left behind. During a
 * fight the clock and the overtime state come in through separate calls that share one banner
 * text, so the last writer decides what it says. The home button only opens the confirmation
 * panel; leaving goes through the exit button and the stored callback.
 */
#include "features/UI/HUDUIView.h"

#include <cmath>
#include <cstdio>

#include "core/Components/VoskImage.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/UI/HUDUIViewSettings.h"
#include "features/UI/MatchmakingUserUIView.h"
#include "features/UI/TutorialSwitches.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::UI::Runtime {
namespace {
const int PULSE = Engine::Animator::StringToHash("Pulse");
const glm::vec4 TIMER_BACKGROUND{0.0f, 0.0f, 0.0f, 0.4f};
const glm::vec4 OVERTIME_TIMER_BACKGROUND{1.0f, 0.0f, 0.0f, 0.4f};
}  // namespace

HUDUIView* HUDUIView::Create(const HUDUIViewSettings* settings, std::function<void()> closeAction) {
    _settings = settings;
    Engine::GameObject* object = Engine::Templates::Instantiate(settings->Template());
    auto* view = object ? object->GetComponent<HUDUIView>() : nullptr;
    if (view) view->Init(std::move(closeAction));
    return view;
}

void HUDUIView::Init(std::function<void()> closeAction) {
    _homeButton->OnClick() += [this] { ShowAreYouSurePanel(); };
    _closeAreYouSureButton->OnClick() += [this] { HideAreYouSurePanel(); };
    _cancelExitButton->OnClick() += [this] { HideAreYouSurePanel(); };
    _exitFightButton->OnClick() += [this] { GoToHome(); };
    _closeAction = std::move(closeAction);
    Hide();
}

void HUDUIView::Show(const Users::Runtime::User& player, const Users::Runtime::User& opponent) {
    // The player's own row shows the player too: the HUD reads as "you against them".
    _playerProfile->Show(player);
    _opponentProfile->Show(opponent);
    // A banner whose timer the last fight's clean-up stopped would otherwise stay up.
    _overtimeText->gameObject().SetActive(false);
    // With false this resets just the clock's background, which is why the banner is switched off
    // separately.
    UpdateOvertime(false);
    View::Show();
}

void HUDUIView::UpdateGameTimer(float gameTime, bool isOvertime) {
    const int minutes = static_cast<int>(std::floor(gameTime / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(gameTime, 60.0f)));
    // This may run many times within a second, so the stored second limits the pulse to one per
    // change. At 9.4 the text is 00:09 and the clock pulses; at 9.1 the second is still 9 and
    // nothing more happens; 75.5 gives 01:15 and is above the countdown.
    if (gameTime <= COUNTDOWN_SECONDS && seconds != lastSecond) {
        lastSecond = seconds;
        if (_timerAnimator) _timerAnimator->SetTrigger(PULSE);
        if (isOvertime) {
            _overtimeText->text = std::to_string(seconds);
            FlashBanner();
        }
    }
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", minutes, seconds);
    _timerText->text = text;
}

void HUDUIView::UpdateOvertime(bool isOvertime) {
    _timerBackgroundImage->color = isOvertime ? OVERTIME_TIMER_BACKGROUND : TIMER_BACKGROUND;
    if (!isOvertime) return;
    _overtimeText->text = "OVERTIME!!!";
    FlashBanner();
}

void HUDUIView::FlashBanner() {
    Engine::GameObject* banner = &_overtimeText->gameObject();
    banner->SetActive(true);
    // Each flash starts its own timer. The duration is shorter than a second, so in a steady
    // countdown one number is gone before the next appears.
    Core::Runtime::VoskRoutineRunner::Run(this, BANNER_DURATION, nullptr, [banner] { banner->SetActive(false); });
}

void HUDUIView::ShowAreYouSurePanel() { _areYouSurePanel->SetActive(true); }

void HUDUIView::HideAreYouSurePanel() { _areYouSurePanel->SetActive(false); }

void HUDUIView::GoToHome() {
    // The callback must leave this view alive, because the panel is still hidden after it returns.
    _closeAction();
    _areYouSurePanel->SetActive(false);
}

void HUDUIView::TutorialStep(int step) {
    // A step with no entry leaves the objects as they are.
    if (const TutorialStepActiveObjects* entry = TutorialSwitches::Entry(_tutorialStepActiveObjects, step)) {
        TutorialSwitches::ApplyObjects(*entry);
    }
}

}  // namespace Vosk::UI::Runtime
