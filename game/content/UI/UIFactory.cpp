/*
 * Creates the plain UI objects that templates are assembled from and sets their rectangles. Every
 * creating function goes through Object, then adds its component and returns that component rather
 * than the game object, so callers can go on setting its fields. Button is composed from Panel and
 * Text. Place and Fill are separate steps, applied to an object once it exists.
 */
#include "content/UI/UIFactory.h"

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/GraphicRaycaster.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Content::Runtime {

using namespace Engine::UI;

Engine::GameObject* UIFactory::Object(Engine::Scene& scene, const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* object = scene.CreateGameObject(name, parent);
    object->SetLayer(UI_LAYER);
    // Place and Fill work through this component, so it is added here, before any widget.
    object->AddComponent<RectTransform>();
    return object;
}

Canvas* UIFactory::Canvas(Engine::Scene& scene, const std::string& name, int sortingOrder) {
    Engine::GameObject* object = Object(scene, name, nullptr);
    // The full qualification is needed: inside this class the plain name Canvas finds the member
    // function, not the component type. Text, Image and Button below do the same.
    auto* canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    return canvas;
}

Text* UIFactory::Text(Engine::Transform* parent, const std::string& name, const std::string& text, float fontSize,
                      const glm::vec4& color, Engine::TextAlignment alignment, Engine::VerticalAlignment vertical) {
    // The scene is taken from the parent, so unlike Object this needs a non-null one; Panel and
    // Image do too.
    Engine::GameObject* object = Object(parent->gameObject().scene(), name, parent);
    auto* widget = object->AddComponent<Engine::UI::Text>();
    widget->text = text;
    widget->fontSize = fontSize;
    widget->color = color;
    widget->alignment = alignment;
    widget->verticalAlignment = vertical;
    return widget;
}

RoundedPanel* UIFactory::Panel(Engine::Transform* parent, const std::string& name, const glm::vec4& color,
                               float cornerRadius) {
    Engine::GameObject* object = Object(parent->gameObject().scene(), name, parent);
    auto* panel = object->AddComponent<RoundedPanel>();
    panel->color = color;
    panel->cornerRadius = cornerRadius;
    return panel;
}

Image* UIFactory::Image(Engine::Transform* parent, const std::string& name, const glm::vec4& color) {
    Engine::GameObject* object = Object(parent->gameObject().scene(), name, parent);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->color = color;
    return image;
}

Button* UIFactory::Button(Engine::Transform* parent, const std::string& name, const std::string& label,
                          float fontSize, const glm::vec4& color, const glm::vec4& labelColor) {
    // The corner radius follows the type size: a 64-unit label gives 32.
    RoundedPanel* panel = Panel(parent, name, color, fontSize * 0.5f);
    auto* button = panel->gameObject().AddComponent<Engine::UI::Button>();
    // ScreenKit::TextButton casts this graphic back to RoundedPanel, so a change of type here must
    // be made there too.
    button->targetGraphic = panel;
    Engine::UI::Text* text = Text(&panel->transform(), name + "_Label", label, fontSize, labelColor,
                                  Engine::TextAlignment::Center, Engine::VerticalAlignment::Middle);
    // Filling the panel keeps the label centred whatever size the caller gives the button later.
    Fill(text->gameObject());
    return button;
}

// `sizeDelta` is added to the span between the anchors. With equal anchors it is the size itself;
// with anchors (0, 0) to (1, 1) in a 940 by 330 parent, (-70, -140) gives 870 by 190.
void UIFactory::Place(Engine::GameObject& object, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                      const glm::vec2& pivot, const glm::vec2& anchoredPosition, const glm::vec2& sizeDelta) {
    RectTransform* rect = RectTransform::Of(object);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(anchoredPosition);
}

// Positive insets shrink the rectangle and negative ones carry it past the parent, as
// ScreenKit::Backdrop does.
void UIFactory::Fill(Engine::GameObject& object, const glm::vec4& insets) { RectTransform::Of(object)->Stretch(insets); }

}  // namespace Vosk::Content::Runtime
