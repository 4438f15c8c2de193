#include "content/UI/TutorialTemplates.h"

#include "content/TemplateParts.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UIFactory.h"
#include "features/UI/TutorialUIViewWithCounter.h"
#include "tutorials/PointerUIView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Content::Runtime {
namespace {

using namespace Engine::UI;
using Engine::GameObject;
using Engine::Transform;
using K = ScreenKit;

// Over the fight screen and its hand, under the console.
constexpr int TUTORIAL_SORTING_ORDER = 60;
constexpr int POINTER_SORTING_ORDER = 70;
constexpr glm::vec2 BOX_SIZE(940.0f, 330.0f);
constexpr glm::vec2 HAND_SIZE(170.0f, 170.0f);
// A headline fits on one line beside the counter.
constexpr float BIG_TEXT_FONT = 56.0f;
// Lying across the lane on the opponent's finish line: where the wall must go.
constexpr glm::vec3 TRANSPARENT_WALL_POSITION(0.0f, 0.9f, 10.5f);
constexpr glm::vec3 TRANSPARENT_WALL_SIZE(16.0f, 1.8f, 0.4f);

GameObject* BuildTutorialBox(Engine::Scene& scene) {
    Transform* content = nullptr;
    GameObject* root = K::Screen(scene, "TutorialUIView", TUTORIAL_SORTING_ORDER, content);
    auto* view = root->AddComponent<UI::Runtime::TutorialUIViewWithCounter>();
    // A light dim: the fight behind stays readable while the box waits for its tap.
    view->_backgroundOverlayImage = K::Backdrop(content, "TutorialOverlay", glm::vec4(0.02f, 0.03f, 0.06f, 0.35f));

    RoundedPanel* box = UIFactory::Panel(content, "TutorialBox", K::SURFACE, 36.0f);
    box->outlineWidth = 6.0f;
    box->outlineColor = K::GOLD;
    K::At(box->gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, BOX_SIZE);
    view->_button = box->gameObject().AddComponent<Button>();
    view->_button->targetGraphic = box;
    view->_tutorialBoxRectTransform = RectTransform::Of(box->gameObject());
    Transform* inside = &box->transform();

    view->_bigText = K::Label(inside, "TutorialBigText", "", BIG_TEXT_FONT, K::GOLD);
    view->_bigText->verticalAlignment = Engine::VerticalAlignment::Middle;
    view->_bigText->wrap = false;
    K::Band(view->_bigText->gameObject(), 1.0f, -24.0f, 90.0f, 110.0f);
    view->_smallText = K::Label(inside, "TutorialSmallText", "", K::FONT_BODY, K::INK);
    view->_smallText->verticalAlignment = Engine::VerticalAlignment::Middle;
    UIFactory::Place(view->_smallText->gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -40.0f},
                     {-70.0f, -140.0f});
    view->_counterText = K::Label(inside, "TutorialCounterText", "", K::FONT_SMALL, K::MUTED);
    view->_counterText->alignment = Engine::TextAlignment::Right;
    UIFactory::Place(view->_counterText->gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -24.0f},
                     {120.0f, 60.0f});
    return root;
}

GameObject* BuildPointer(Engine::Scene& scene) {
    Transform* content = nullptr;
    GameObject* root = K::Screen(scene, "PointerUIView", POINTER_SORTING_ORDER, content);
    auto* view = root->AddComponent<Tutorials::Runtime::PointerUIView>();
    view->_backgroundImage = K::Backdrop(content, "PointerBackground", K::BACKDROP);
    view->_backgroundImage->SetEnabled(false);

    // The rectangle shows what the finger holds, see-through so the card and the cells
    // under it stay visible; the pointer passes through it and the hand.
    RoundedPanel* rectangle = K::Box(content, "PointerSelectionRectangle", glm::vec4(1.0f, 0.92f, 0.55f, 0.3f));
    UIFactory::Place(rectangle->gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    view->_selectionRectangle = rectangle;

    // The sprite's fingertip is its top centre: that is the point the hand shows.
    Image* hand = K::Icon(content, "PointerHand", "ICN_Pointer");
    UIFactory::Place(hand->gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, HAND_SIZE);
    view->_pointerImage = hand;
    view->_pointerRectTransform = RectTransform::Of(hand->gameObject());

    view->_cancelButton = K::IconButton(content, "PointerCancelButton", "ICN_Close", K::SURFACE_LIGHT);
    K::At(view->_cancelButton->gameObject(), {1.0f, 1.0f}, {-110.0f, -330.0f}, {K::TOUCH, K::TOUCH});
    view->_cancelButton->gameObject().SetActive(false);
    return root;
}

GameObject* BuildTransparentWall(Engine::Scene& scene) {
    GameObject* root = scene.CreateGameObject("TransparentWall");
    root->transform().SetPosition(TRANSPARENT_WALL_POSITION);
    AddMesh(root, Engine::MeshKind::Box, TRANSPARENT_WALL_SIZE, MakeMaterial("Unlit", glm::vec4(1.0f, 0.85f, 0.3f, 0.4f)));
    return root;
}

}  // namespace

void TutorialTemplates::Register() {
    Engine::Templates::Register("PFB_TutorialUIView", BuildTutorialBox);
    Engine::Templates::Register("PFB_PointerUIView", BuildPointer);
    Engine::Templates::Register("PFB_TransparentWall", BuildTransparentWall);
}

}  // namespace Vosk::Content::Runtime
