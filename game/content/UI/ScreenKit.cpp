/*
 * Dresses the bare widgets of UIFactory in the shared palette, corner radii and touch behaviour. A
 * template calls Screen first and parents its widgets to the content transform that comes back
 * through the reference. Backdrop and the icon inside IconButton are laid out here; other widgets
 * are left for the caller to place with At, Band or the factory's Place and Fill. Nothing is
 * remembered between calls.
 */
#include "content/UI/ScreenKit.h"

#include "content/UI/UIFactory.h"
#include "core/Components/SafeArea.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Content::Runtime {

using namespace Engine::UI;

const glm::vec4 ScreenKit::PLAYER{0.23f, 0.49f, 0.96f, 1.0f};
const glm::vec4 ScreenKit::OPPONENT{0.93f, 0.30f, 0.27f, 1.0f};
const glm::vec4 ScreenKit::GOLD{1.0f, 0.78f, 0.23f, 1.0f};
const glm::vec4 ScreenKit::GREEN{0.22f, 0.72f, 0.42f, 1.0f};
const glm::vec4 ScreenKit::INK{0.95f, 0.96f, 0.98f, 1.0f};
const glm::vec4 ScreenKit::MUTED{0.66f, 0.71f, 0.80f, 1.0f};
const glm::vec4 ScreenKit::SURFACE{0.10f, 0.13f, 0.20f, 0.96f};
const glm::vec4 ScreenKit::SURFACE_LIGHT{0.18f, 0.22f, 0.32f, 1.0f};
const glm::vec4 ScreenKit::BACKDROP{0.02f, 0.03f, 0.06f, 0.72f};

Engine::GameObject* ScreenKit::Screen(Engine::Scene& scene, const std::string& name, int sortingOrder,
                                      Engine::Transform*& content) {
    Canvas* canvas = UIFactory::Canvas(scene, name, sortingOrder);
    canvas->matchWidthOrHeight = 0.0f;
    Engine::GameObject* safe = UIFactory::Object(scene, name + "_SafeArea", &canvas->transform());
    UIFactory::Fill(*safe);
    safe->AddComponent<Core::Runtime::SafeArea>();
    content = &safe->transform();
    // The caller gets two handles: the canvas root, to carry the view component, and `content`,
    // its safe-area child. Widgets parented to the root instead would ignore the safe area.
    return &canvas->gameObject();
}

// Negative insets push the edges outward: over a parent 1080 units wide the image spans 1080 + 2 *
// 400 = 1880.
Image* ScreenKit::Backdrop(Engine::Transform* parent, const std::string& name, const glm::vec4& color) {
    Image* image = UIFactory::Image(parent, name, color);
    // Past the safe area too: the dim covers the notch and the rounded corners.
    UIFactory::Fill(image->gameObject(), glm::vec4(-400.0f));
    return image;
}

RoundedPanel* ScreenKit::Box(Engine::Transform* parent, const std::string& name, const glm::vec4& color) {
    RoundedPanel* panel = UIFactory::Panel(parent, name, color, 36.0f);
    // Touches fall through to what lies behind; a box that is itself tapped starts from
    // UIFactory::Panel instead.
    panel->raycastTarget = false;
    return panel;
}

Image* ScreenKit::Icon(Engine::Transform* parent, const std::string& name, const std::string& sprite) {
    Image* image = UIFactory::Image(parent, name, glm::vec4(1.0f));
    // An icon filled in later by its view starts without a sprite.
    if (!sprite.empty()) image->SetSprite(sprite);
    image->preserveAspect = true;
    // IconButton relies on this: the touch must reach the panel under the icon.
    image->raycastTarget = false;
    return image;
}

Text* ScreenKit::Label(Engine::Transform* parent, const std::string& name, const std::string& text, float fontSize,
                       const glm::vec4& color) {
    Text* label = UIFactory::Text(parent, name, text, fontSize, color, Engine::TextAlignment::Center);
    label->raycastTarget = false;
    return label;
}

Button* ScreenKit::TextButton(Engine::Transform* parent, const std::string& name, const std::string& label,
                              const glm::vec4& color) {
    Button* button = UIFactory::Button(parent, name, label, FONT_LARGE, color, INK);
    // The cast holds only while UIFactory::Button makes a RoundedPanel its target graphic. This
    // replaces the factory's radius of 64 * 0.5 = 32.
    static_cast<RoundedPanel*>(button->targetGraphic.Get())->cornerRadius = 40.0f;
    return button;
}

Button* ScreenKit::IconButton(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                              const glm::vec4& color) {
    RoundedPanel* panel = UIFactory::Panel(parent, name, color, 36.0f);
    auto* button = panel->gameObject().AddComponent<Button>();
    button->targetGraphic = panel;
    Image* icon = Icon(&panel->transform(), name + "_Icon", sprite);
    // On a TOUCH-sized button the icon gets 140 - 2 * 22 = 96 units a side.
    UIFactory::Fill(icon->gameObject(), glm::vec4(22.0f));
    return button;
}

void ScreenKit::At(Engine::GameObject& object, const glm::vec2& anchor, const glm::vec2& offset,
                   const glm::vec2& size) {
    // Equal anchors make `size` absolute. With anchor (1, 1), offset (-110, -330) and size 140,
    // the right edge lies 110 - 70 = 40 units inside the parent's.
    UIFactory::Place(object, anchor, anchor, {0.5f, 0.5f}, offset, size);
}

void ScreenKit::Band(Engine::GameObject& object, float edge, float offset, float height, float inset) {
    // `edge` is both anchor and pivot, so a top band needs a negative offset to move inward: -24
    // with height 90 covers 24 to 114 units below the top. The width is relative: inset 110 in a
    // 940-unit parent leaves 720.
    UIFactory::Place(object, {0.0f, edge}, {1.0f, edge}, {0.5f, edge}, {0.0f, offset}, {-2.0f * inset, height});
}

}  // namespace Vosk::Content::Runtime
