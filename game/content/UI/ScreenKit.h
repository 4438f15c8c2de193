#pragma once
#include <string>

#include <glm/glm.hpp>

namespace Vosk::Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Vosk::Engine
namespace Vosk::Engine::UI {
class Button;
class Image;
class RoundedPanel;
class Text;
}  // namespace Vosk::Engine::UI

namespace Vosk::Content::Runtime {

// The look every screen shares: one palette, type sizes that read on a phone, and
// touch targets no smaller than a thumb (130 reference units, about 9 mm).
class ScreenKit {
public:
    static constexpr float TOUCH = 140.0f;
    static constexpr float FONT_SMALL = 40.0f;
    static constexpr float FONT_BODY = 48.0f;
    static constexpr float FONT_LARGE = 64.0f;
    static constexpr float FONT_TITLE = 96.0f;
    static constexpr float FONT_HUGE = 132.0f;

    static const glm::vec4 PLAYER;    // the player's team
    static const glm::vec4 OPPONENT;  // the opponent's team
    static const glm::vec4 GOLD;
    static const glm::vec4 GREEN;
    static const glm::vec4 INK;       // light text on dark
    static const glm::vec4 MUTED;
    static const glm::vec4 SURFACE;   // dialogs and bars
    static const glm::vec4 SURFACE_LIGHT;
    static const glm::vec4 BACKDROP;  // the dim behind a dialog

    // A root canvas that scales with the screen's width (portrait phones differ in height),
    // holding a rectangle that keeps to the safe area; the content goes under that.
    static Engine::GameObject* Screen(Engine::Scene& scene, const std::string& name, int sortingOrder,
                                      Engine::Transform*& content);
    // A full-screen dim that takes every touch, so nothing behind it reacts.
    static Engine::UI::Image* Backdrop(Engine::Transform* parent, const std::string& name, const glm::vec4& color);
    static Engine::UI::RoundedPanel* Box(Engine::Transform* parent, const std::string& name, const glm::vec4& color);
    // A sprite that the pointer passes through.
    static Engine::UI::Image* Icon(Engine::Transform* parent, const std::string& name, const std::string& sprite);
    static Engine::UI::Text* Label(Engine::Transform* parent, const std::string& name, const std::string& text,
                                   float fontSize, const glm::vec4& color);
    static Engine::UI::Button* TextButton(Engine::Transform* parent, const std::string& name, const std::string& label,
                                          const glm::vec4& color);
    static Engine::UI::Button* IconButton(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                                          const glm::vec4& color);

    // Anchored at a point of the parent (0..1), centred there, moved by `offset`.
    static void At(Engine::GameObject& object, const glm::vec2& anchor, const glm::vec2& offset, const glm::vec2& size);
    // Spanning the parent's width at the top (y = 1) or bottom (y = 0), inset sideways.
    static void Band(Engine::GameObject& object, float edge, float offset, float height, float inset = 0.0f);
};

}  // namespace Vosk::Content::Runtime
