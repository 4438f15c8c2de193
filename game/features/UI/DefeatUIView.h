#pragma once
#include <functional>
#include <string>

#include "core/Components/View.h"

namespace Vosk::Engine::UI {
class Button;
class Text;
}  // namespace Vosk::Engine::UI

namespace Vosk::UI::Runtime {

// The result screen of a lost or surrendered fight: the trophy change.
class DefeatUIView : public Core::Runtime::View {
public:
    Engine::UI::Text* _trophiesText = nullptr;
    Engine::UI::Button* _button = nullptr;

    static DefeatUIView* Create(const std::string& templateName, std::function<void()> onClick);
    void Init(std::function<void()> onClick);

    using View::Show;
    void Show(int trophies);
    void OnClick();

private:
    std::function<void()> _onClick;
};

}  // namespace Vosk::UI::Runtime
