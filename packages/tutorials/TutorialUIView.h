#pragma once
#include <functional>
#include <string>

#include "core/Components/View.h"

namespace Vosk::Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Vosk::Engine::UI

namespace Vosk::Tutorials::Runtime {

class TutorialStep;

// The tutorial box: a step's two texts anywhere on the screen, optionally over a
// full-screen overlay that takes every other touch. A tap on the box is the player's "go on".
class TutorialUIView : public Core::Runtime::View {
public:
    Engine::UI::Button* _button = nullptr;
    Engine::UI::Image* _backgroundOverlayImage = nullptr;
    Engine::UI::RectTransform* _tutorialBoxRectTransform = nullptr;
    Engine::UI::Text* _bigText = nullptr;
    Engine::UI::Text* _smallText = nullptr;

    static TutorialUIView* Create(const std::string& templateName, std::function<void()> onClick);
    void Init(std::function<void()> onClick);

    using View::Show;
    void Show(const TutorialStep& step);

private:
    std::function<void()> _onClick;
};

}  // namespace Vosk::Tutorials::Runtime
