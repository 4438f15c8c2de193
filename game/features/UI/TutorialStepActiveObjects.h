#pragma once
#include <vector>

namespace Vosk::Engine {
class Animator;
class GameObject;
}  // namespace Vosk::Engine

namespace Vosk::UI::Runtime {

// What one tutorial step switches on and off in a fight view.
struct TutorialStepActiveObjects {
    std::vector<Engine::GameObject*> ActiveObjects;
    std::vector<Engine::GameObject*> InactiveObjects;
    std::vector<Engine::Animator*> ActiveAnimators;
    // Rewound to the start of their state and frozen there.
    std::vector<Engine::Animator*> InactiveAnimators;
};

}  // namespace Vosk::UI::Runtime
