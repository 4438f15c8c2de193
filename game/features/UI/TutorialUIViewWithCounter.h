#pragma once
#include "tutorials/TutorialUIView.h"

namespace Vosk::UI::Runtime {

// The first fight's tutorial box, which also shows how far through the lessons the player is.
class TutorialUIViewWithCounter : public Tutorials::Runtime::TutorialUIView {
public:
    Engine::UI::Text* _counterText = nullptr;

    // "2/5": decimal integers, no spaces.
    void UpdateCounterText(int current, int max);
};

}  // namespace Vosk::UI::Runtime
