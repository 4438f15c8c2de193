#pragma once
#include <string>

#include <glm/glm.hpp>

#include "vosk/engine/TextAlignment.h"

namespace Vosk::Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Vosk::Engine
namespace Vosk::Engine::UI {
class Button;
class Canvas;
class Image;
class RoundedPanel;
class Text;
}  // namespace Vosk::Engine::UI

namespace Vosk::Content::Runtime {

// Building blocks of the UI templates: every object is on the UI layer and
// has a rectangle; sizes and positions are in the 1080 × 1920 reference units.
class UIFactory {
public:
    // An empty UI object under `parent` (a root object without one).
    static Engine::GameObject* Object(Engine::Scene& scene, const std::string& name, Engine::Transform* parent);
    // A root canvas that the pointer can hit.
    static Engine::UI::Canvas* Canvas(Engine::Scene& scene, const std::string& name, int sortingOrder);
    static Engine::UI::Text* Text(Engine::Transform* parent, const std::string& name, const std::string& text,
                                  float fontSize, const glm::vec4& color,
                                  Engine::TextAlignment alignment = Engine::TextAlignment::Left,
                                  Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Middle);
    static Engine::UI::RoundedPanel* Panel(Engine::Transform* parent, const std::string& name, const glm::vec4& color,
                                           float cornerRadius);
    static Engine::UI::Image* Image(Engine::Transform* parent, const std::string& name, const glm::vec4& color);
    // A rounded button with a centred label (the label object is "<name>_Label").
    static Engine::UI::Button* Button(Engine::Transform* parent, const std::string& name, const std::string& label,
                                      float fontSize, const glm::vec4& color, const glm::vec4& labelColor);

    // Rectangle helpers: anchors, pivot, anchored position and size in one call.
    static void Place(Engine::GameObject& object, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                      const glm::vec2& pivot, const glm::vec2& anchoredPosition, const glm::vec2& sizeDelta);
    // Stretched over the parent, inset by left, bottom, right, top.
    static void Fill(Engine::GameObject& object, const glm::vec4& insets = glm::vec4(0.0f));
};

}  // namespace Vosk::Content::Runtime
