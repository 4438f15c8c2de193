/*
 * Declares a reusable screen with one view for each of two card kinds. It is created once with its
 * callback, then shown for one arena at a time until the button closes it.
 */
#pragma once
#include <functional>
#include <string>

#include "core/Components/View.h"

namespace Vosk::Arenas::Runtime {
class Arena;
}
namespace Vosk::Core::Runtime {
class AnimatorPlayerUIView;
}
namespace Vosk::Engine::UI {
class Button;
class Text;
}  // namespace Vosk::Engine::UI

namespace Vosk::UI::Runtime {

class PickGateCardUIView;
class PickMagicCardUIView;

// The arena-completed screen with the cards the arena unlocked.
class NewCardUIView : public Core::Runtime::View {
public:
    Core::Runtime::AnimatorPlayerUIView* _animatorPlayerUIView = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Text* _arenaUnlockedText = nullptr;
    Engine::UI::Text* _newCardsUnlockedText = nullptr;
    // Both card views are used on each Show, whichever cards were unlocked, so neither may be
    // null.
    PickGateCardUIView* _pickGateCardUIView = nullptr;
    PickMagicCardUIView* _pickMagicCardUIView = nullptr;

    static NewCardUIView* Create(const std::string& templateName, std::function<void()> onHide);
    void Init(std::function<void()> onHide);

    using View::Show;
    void Show(const Arenas::Runtime::Arena& completedArena);

private:
    // Called on a click without a check, so it must not be empty.
    std::function<void()> _onHide;
};

}  // namespace Vosk::UI::Runtime
