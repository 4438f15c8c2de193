/*
 * Builds the fight screen's interface in code and registers three templates: the HUD, the hand of
 * cards and the notice for too little flow. Each builder makes a root, adds its view component and
 * then stores the parts it creates in the view's fields, so those fields are the link between
 * layout and behaviour. Smaller helpers build the pieces that repeat, such as profile rows, card
 * faces and slots. Within one parent, later children lie over earlier ones, so the order of
 * creation matters.
 */
#include "content/UI/FightHUDTemplates.h"

#include <string>

#include "content/UI/ScreenKit.h"
#include "content/UI/UIFactory.h"
#include "core/Components/AnimatedSliderUIView.h"
#include "core/Components/AnimatorPlayerUIView.h"
#include "core/Components/ClickDownButtonUIView.h"
#include "core/Components/PulseAnimationUIView.h"
#include "core/Components/VoskImage.h"
#include "features/UI/CantAffordEffectUIView.h"
#include "features/UI/HUDUIView.h"
#include "features/UI/MatchmakingUserUIView.h"
#include "features/UI/PickCardUIView.h"
#include "features/UI/PickCardsUIView.h"
#include "features/UI/PickGateCardUIView.h"
#include "features/UI/PickMagicCardUIView.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/CanvasGroup.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/SpriteLibrary.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Content::Runtime {
namespace {

using namespace Engine::UI;
using Engine::GameObject;
using Engine::Transform;
using K = ScreenKit;

// Above the hand, so the exit confirmation dims it and takes its touches.
constexpr int HUD_SORTING_ORDER = 40;
constexpr int HAND_SORTING_ORDER = 30;
constexpr float TOP_BAR_HEIGHT = 210.0f;
// Holds the cards from y 36 to 286 and the flow bar from 310 to 386. A taller slot needs a higher
// hand, or the two meet.
constexpr float HAND_HEIGHT = 410.0f;
// With the preview, four slots and their gaps end 1046 from the card area's left edge: 28 + 150 +
// 26 + 4 * 200 + 3 * 14. Another slot or a wider one has to fit the screen's width.
constexpr int SLOTS = 4;
constexpr float SLOT_WIDTH = 200.0f;
constexpr float SLOT_HEIGHT = 250.0f;
constexpr float SLOT_GAP = 14.0f;
// Only the preview's scale depends on this: 150 / 200 = 0.75, applied to height as well, so its
// layout stays that of a full slot.
constexpr float PREVIEW_WIDTH = 150.0f;
constexpr float PROFILE_WIDTH = 410.0f;
constexpr float NAME_FONT = 36.0f;

// Gives an object a resting state and a short beat of 0.25 seconds that the trigger can start from
// any state. The exit transition leads back to Idle once the beat ends; without it the animator
// would stay in Pulse. The trigger and the state share a name but are added separately.
Engine::Animator* PulseAnimator(GameObject& object) {
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->AddState("Idle", 1.0f);
    animator->AddState("Pulse", 0.25f, false);
    animator->AddTrigger("Pulse");
    animator->AddAnyStateTransition("Pulse", "Pulse");
    animator->AddExitTransition("Pulse", "Idle");
    return animator;
}

// Both players' rows come from here, mirrored by iconLeft. The caller places the returned row;
// only its inside is laid out here. The team colour is used at 35 percent for the back and in full
// for the outline.
UI::Runtime::MatchmakingUserUIView* ProfileRow(Transform* parent, const std::string& name, const glm::vec4& team,
                                               bool iconLeft) {
    RoundedPanel* box = K::Box(parent, name, glm::vec4(team.x * 0.35f, team.y * 0.35f, team.z * 0.35f, 0.85f));
    box->outlineWidth = 5.0f;
    box->outlineColor = team;
    auto* row = box->gameObject().AddComponent<UI::Runtime::MatchmakingUserUIView>();
    Image* icon = K::Icon(&box->transform(), name + "_Icon", "");
    // Anchor and pivot take the same side, so the offset of 12 is the distance between the icon's
    // edge and the box's edge, left or right.
    UIFactory::Place(icon->gameObject(), {iconLeft ? 0.0f : 1.0f, 0.5f}, {iconLeft ? 0.0f : 1.0f, 0.5f},
                     {iconLeft ? 0.0f : 1.0f, 0.5f}, {iconLeft ? 12.0f : -12.0f, 0.0f}, {110.0f, 110.0f});
    // A long name takes a second line rather than running out of its box.
    Text* text = K::Label(&box->transform(), name + "_Name", "", NAME_FONT, K::INK);
    text->alignment = iconLeft ? Engine::TextAlignment::Left : Engine::TextAlignment::Right;
    text->verticalAlignment = Engine::VerticalAlignment::Middle;
    // The wide margin keeps the name off the icon: 12 + 110 + 14 = 136. In a box 410 wide that
    // leaves 258 for the text.
    UIFactory::Fill(text->gameObject(), iconLeft ? glm::vec4(136.0f, 0.0f, 16.0f, 0.0f) : glm::vec4(16.0f, 0.0f, 136.0f, 0.0f));
    row->_usernameText = text;
    row->_profileIconImage = icon;
    return row;
}

// Stores the three buttons in the view and returns the panel, which the caller has to store
// itself.
GameObject* BuildAreYouSurePanel(Transform* parent, UI::Runtime::HUDUIView& view) {
    Image* dim = K::Backdrop(parent, "AreYouSurePanel", K::BACKDROP);
    Transform* panel = &dim->transform();
    RoundedPanel* dialog = K::Box(panel, "AreYouSureDialog", K::SURFACE);
    // The dialog takes touches on its own surface, so a tap between the buttons stops here and
    // does not reach what lies behind.
    dialog->raycastTarget = true;
    dialog->outlineWidth = 4.0f;
    dialog->outlineColor = K::SURFACE_LIGHT;
    K::At(dialog->gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 700.0f});
    Transform* box = &dialog->transform();
    Text* title = K::Label(box, "AreYouSureTitle", "Leave the fight?", K::FONT_LARGE, K::INK);
    K::Band(title->gameObject(), 1.0f, -70.0f, 120.0f, 150.0f);
    Text* body = K::Label(box, "AreYouSureText", "You lose this fight and its trophies.", K::FONT_BODY, K::MUTED);
    K::Band(body->gameObject(), 1.0f, -250.0f, 150.0f, 60.0f);
    view._exitFightButton = K::TextButton(box, "ExitFightButton", "Leave", K::OPPONENT);
    // On a dialog 900 wide the anchors 0.27 and 0.73 are at 243 and 657. They are 414 apart, which
    // leaves 44 between two buttons of 370.
    K::At(view._exitFightButton->gameObject(), {0.27f, 0.0f}, {0.0f, 150.0f}, {370.0f, 160.0f});
    view._cancelExitButton = K::TextButton(box, "CancelExitButton", "Stay", K::PLAYER);
    K::At(view._cancelExitButton->gameObject(), {0.73f, 0.0f}, {0.0f, 150.0f}, {370.0f, 160.0f});
    view._closeAreYouSureButton = K::IconButton(box, "CloseAreYouSureButton", "ICN_Close", K::SURFACE_LIGHT);
    K::At(view._closeAreYouSureButton->gameObject(), {1.0f, 1.0f}, {-90.0f, -90.0f}, {K::TOUCH, K::TOUCH});
    // Hides the dimmed backdrop and the dialog inside it with one switch; the panel starts hidden.
    dim->gameObject().SetActive(false);
    return &dim->gameObject();
}

GameObject* BuildHUD(Engine::Scene& scene) {
    // Screen sets this pointer through its last argument. The view goes on the root, the visible
    // parts go under content.
    Transform* content = nullptr;
    GameObject* root = K::Screen(scene, "HUDUIView", HUD_SORTING_ORDER, content);
    auto* view = root->AddComponent<UI::Runtime::HUDUIView>();

    RoundedPanel* bar = K::Box(content, "TopBar", glm::vec4(0.05f, 0.07f, 0.12f, 0.78f));
    bar->cornerRadius = 0.0f;
    K::Band(bar->gameObject(), 1.0f, 0.0f, TOP_BAR_HEIGHT);
    view->_playerProfile = ProfileRow(&bar->transform(), "PlayerProfile", K::PLAYER, true);
    // The row is placed after ProfileRow has filled it; its children are anchored to the box and
    // follow its size.
    UIFactory::Place(view->_playerProfile->gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f},
                     {PROFILE_WIDTH, 150.0f});
    view->_opponentProfile = ProfileRow(&bar->transform(), "OpponentProfile", K::OPPONENT, false);
    UIFactory::Place(view->_opponentProfile->gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-20.0f, 0.0f},
                     {PROFILE_WIDTH, 150.0f});

    GameObject* timer = UIFactory::Object(scene, "Timer", &bar->transform());
    K::At(*timer, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 120.0f});
    auto* background = timer->AddComponent<Core::Runtime::VoskImage>();
    background->SetSprite("SPR_RoundedRect");
    background->type = Image::Type::Sliced;
    background->color = {0.0f, 0.0f, 0.0f, 0.4f};
    background->raycastTarget = false;
    view->_timerBackgroundImage = background;
    view->_timerText = K::Label(&timer->transform(), "TimerText", "00:00", K::FONT_LARGE, K::INK);
    view->_timerText->verticalAlignment = Engine::VerticalAlignment::Middle;
    UIFactory::Fill(view->_timerText->gameObject());
    // The animator sits on the timer object, the parent of the text, so one beat can move
    // background and digits together.
    view->_timerAnimator = PulseAnimator(*timer);

    view->_homeButton = K::IconButton(content, "HomeButton", "ICN_Home", glm::vec4(0.05f, 0.07f, 0.12f, 0.85f));
    // Anchored to the top left corner, the button hangs 20 below the top bar: -210 - 20 = -230. A
    // change of the bar's height moves it along.
    UIFactory::Place(view->_homeButton->gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f},
                     {20.0f, -TOP_BAR_HEIGHT - 20.0f}, {K::TOUCH, K::TOUCH});

    view->_overtimeText = K::Label(content, "OvertimeText", "OVERTIME!!!", K::FONT_HUGE, K::GOLD);
    view->_overtimeText->verticalAlignment = Engine::VerticalAlignment::Middle;
    K::At(view->_overtimeText->gameObject(), {0.5f, 0.62f}, {0.0f, 0.0f}, {1000.0f, 200.0f});
    // Built with the rest but hidden; the view holds the text and can switch it on.
    view->_overtimeText->gameObject().SetActive(false);

    // Built last under content so that its backdrop covers the top bar and the home button.
    view->_areYouSurePanel = BuildAreYouSurePanel(content, *view);
    return root;
}

// A dark sheet over the whole card, shown by a vertical fill that starts at the End side. It
// ignores touches, so the card's button underneath still receives them.
Image* Loader(Transform* parent, const std::string& name) {
    Image* loader = UIFactory::Image(parent, name, glm::vec4(0.02f, 0.03f, 0.08f, 0.55f));
    loader->type = Image::Type::Filled;
    loader->fillMethod = Image::FillMethod::Vertical;
    loader->fillOrigin = Image::FillOrigin::End;
    loader->raycastTarget = false;
    UIFactory::Fill(loader->gameObject());
    return loader;
}

// The price in a flow drop at the card's foot.
Text* Price(Transform* parent, const std::string& name) {
    // The radius of 34 is half the height of 68, which rounds the short sides completely.
    RoundedPanel* drop = K::Box(parent, name + "_Back", glm::vec4(0.42f, 0.25f, 0.85f, 1.0f));
    drop->cornerRadius = 34.0f;
    drop->outlineWidth = 4.0f;
    drop->outlineColor = K::INK;
    // Anchored to the card's foot by its centre, 6 above it, so the drop hangs 6 - 34 = -28, that
    // is 28 below the card. The card row starts at y 36 and leaves room for that.
    UIFactory::Place(drop->gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 6.0f}, {96.0f, 68.0f});
    Text* price = K::Label(&drop->transform(), name, "", K::FONT_BODY, K::INK);
    price->verticalAlignment = Engine::VerticalAlignment::Middle;
    UIFactory::Fill(price->gameObject());
    return price;
}

UI::Runtime::PickGateCardUIView* GateFace(Transform* parent, const std::string& name) {
    RoundedPanel* back = UIFactory::Panel(parent, name, glm::vec4(0.16f, 0.30f, 0.62f, 1.0f), 26.0f);
    back->outlineWidth = 5.0f;
    back->outlineColor = glm::vec4(0.55f, 0.72f, 1.0f, 1.0f);
    UIFactory::Fill(back->gameObject());
    auto* face = back->gameObject().AddComponent<UI::Runtime::PickGateCardUIView>();
    // The button is on the same object as the back panel, so the whole card face is its touch
    // area; the icon above it is taken out of touch handling below.
    face->_button = back->gameObject().AddComponent<Core::Runtime::ClickDownButtonUIView>();
    auto* icon = UIFactory::Object(back->gameObject().scene(), name + "_Icon", &back->transform())
                     ->AddComponent<Core::Runtime::VoskImage>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    K::At(icon->gameObject(), {0.5f, 0.58f}, {0.0f, 0.0f}, {140.0f, 140.0f});
    face->_iconImage = icon;
    for (int i = 0; i < 3; ++i) {
        RoundedPanel* tile = K::Box(&back->transform(), name + "_Tile" + std::to_string(i), K::GREEN);
        tile->cornerRadius = 6.0f;
        // i - 1 gives -1, 0 and 1, so the tiles stand at -42, 0 and 42 around the middle, 34 wide
        // with gaps of 8.
        K::At(tile->gameObject(), {0.5f, 0.0f}, {(static_cast<float>(i) - 1.0f) * 42.0f, 70.0f}, {34.0f, 22.0f});
        // Tiles are stored from left to right, so an index in the view counts in that direction.
        face->_tiles.push_back(&tile->gameObject());
    }
    face->_priceText = Price(&back->transform(), name + "_Price");
    // Created last so that the sheet darkens icon, tiles and price alike.
    face->_loaderImage = Loader(&back->transform(), name + "_Loader");
    return face;
}

// Has the same parts as GateFace except the tiles, but its back is an image kept in the view's
// _backgroundImage instead of a panel with a fixed colour.
UI::Runtime::PickMagicCardUIView* MagicFace(Transform* parent, const std::string& name) {
    GameObject* object = UIFactory::Object(parent->gameObject().scene(), name, parent);
    UIFactory::Fill(*object);
    auto* background = object->AddComponent<Core::Runtime::VoskImage>();
    auto* face = object->AddComponent<UI::Runtime::PickMagicCardUIView>();
    face->_button = object->AddComponent<Core::Runtime::ClickDownButtonUIView>();
    face->_backgroundImage = background;
    auto* icon = UIFactory::Object(object->scene(), name + "_Icon", &object->transform())
                     ->AddComponent<Core::Runtime::VoskImage>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    K::At(icon->gameObject(), {0.5f, 0.58f}, {0.0f, 0.0f}, {140.0f, 140.0f});
    face->_iconImage = icon;
    face->_priceText = Price(&object->transform(), name + "_Price");
    face->_loaderImage = Loader(&object->transform(), name + "_Loader");
    return face;
}

// One hand slot; `clickable` slots answer a touch, the preview only shows a card.
UI::Runtime::PickCardUIView* Slot(Transform* parent, const std::string& name, Transform* startPoint) {
    // Each slot holds a gate face and a magic face over the same area, so it can show either kind
    // of card without being rebuilt.
    GameObject* object = UIFactory::Object(parent->gameObject().scene(), name, parent);
    auto* slot = object->AddComponent<UI::Runtime::PickCardUIView>();
    slot->_canvasGroup = object->AddComponent<CanvasGroup>();
    RoundedPanel* glow = K::Box(&object->transform(), name + "_Affordable", glm::vec4(0.0f));
    glow->outlineWidth = 7.0f;
    glow->outlineColor = K::GOLD;
    glow->cornerRadius = 32.0f;
    // The negative margin makes the frame 8 larger than the slot on each side. It is created
    // before the faces and has a clear fill, so only its golden edge shows around the card.
    UIFactory::Fill(glow->gameObject(), glm::vec4(-8.0f));
    slot->_activeWhenAffordable = &glow->gameObject();
    slot->_pickGateCardUIView = GateFace(&object->transform(), name + "_Gate");
    slot->_pickMagicCardUIView = MagicFace(&object->transform(), name + "_Magic");
    for (int i = 0; i < 2; ++i) {
        Image* type = K::Icon(&object->transform(), name + "_Type" + std::to_string(i), "");
        // The two icons mirror each other in the upper corners, 30 in from the side and 30 down.
        K::At(type->gameObject(), {i == 0 ? 0.0f : 1.0f, 1.0f}, {i == 0 ? 30.0f : -30.0f, -30.0f}, {48.0f, 48.0f});
        (i == 0 ? slot->_cardTypeIcon : slot->_cardTypeIcon1) = type;
    }
    // Copies image pointers out of both faces, so it has to follow GateFace and MagicFace.
    slot->_images = {slot->_pickMagicCardUIView->_backgroundImage, slot->_pickMagicCardUIView->_iconImage,
                     slot->_pickGateCardUIView->_iconImage};
    // The hand's slots get the preview's transform here; the preview itself gets null, so code
    // that uses this field must allow for that.
    slot->_startPoint = startPoint;
    return slot;
}

GameObject* FlowBar(Transform* parent, UI::Runtime::PickCardsUIView& view) {
    Engine::Scene& scene = parent->gameObject().scene();
    GameObject* bar = UIFactory::Object(scene, "FlowBar", parent);
    // The bar spans the parent's width less 180 and is shifted by 50, so it runs from 140 after
    // the left edge to 40 before the right. The flow count, 120 wide around x 80, ends exactly at
    // 140, and both are centred 62 below the top.
    UIFactory::Place(*bar, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {50.0f, -24.0f}, {-180.0f, 76.0f});
    RoundedPanel* track = K::Box(&bar->transform(), "FlowBarTrack", glm::vec4(0.04f, 0.05f, 0.10f, 1.0f));
    track->cornerRadius = 20.0f;
    UIFactory::Fill(track->gameObject());
    auto* slider = bar->AddComponent<Core::Runtime::AnimatedSliderUIView>();
    // The animated fill is created before the plain one and has the same margins, so it is visible
    // only where it reaches beyond the plain fill.
    Image* animated = UIFactory::Image(&bar->transform(), "FlowFillAnimated", glm::vec4(1.0f));
    animated->SetSprite("SPR_FlowFill_Positive");
    animated->type = Image::Type::Filled;
    animated->raycastTarget = false;
    UIFactory::Fill(animated->gameObject(), glm::vec4(6.0f));
    Image* fill = UIFactory::Image(&bar->transform(), "FlowFill", glm::vec4(1.0f));
    fill->SetSprite("SPR_FlowFill_Static");
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    UIFactory::Fill(fill->gameObject(), glm::vec4(6.0f));
    // The slider drives the upper image as its own fill; the lower one is passed separately as the
    // animated fill.
    slider->SetFillImage(fill);
    slider->_animatedFill = animated;
    // The sprites are looked up while the hand is being built, so they must be in the library
    // before this template is used.
    slider->_positiveFillAnimationSprite = SpriteLibrary::Find("SPR_FlowFill_Positive");
    slider->_negativeFillAnimationSprite = SpriteLibrary::Find("SPR_FlowFill_Negative");
    view._flowSlider = slider;

    // The count hangs on the card area and not on the bar, so the bar's pulse does not move it; it
    // has an animator of its own.
    RoundedPanel* drop = K::Box(parent, "FlowCount", glm::vec4(0.42f, 0.25f, 0.85f, 1.0f));
    drop->cornerRadius = 55.0f;
    drop->outlineWidth = 5.0f;
    drop->outlineColor = K::INK;
    UIFactory::Place(drop->gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {80.0f, -62.0f}, {120.0f, 110.0f});
    view._flowText = K::Label(&drop->transform(), "FlowText", "0", K::FONT_LARGE, K::INK);
    view._flowText->verticalAlignment = Engine::VerticalAlignment::Middle;
    UIFactory::Fill(view._flowText->gameObject());
    view._flowAnimator = PulseAnimator(drop->gameObject());
    // Created after both fills so that the text lies over them, 24 in from the bar's right end.
    view._maxFlowText = K::Label(&bar->transform(), "MaxFlowText", "max 10", K::FONT_SMALL, K::INK);
    view._maxFlowText->alignment = Engine::TextAlignment::Right;
    view._maxFlowText->verticalAlignment = Engine::VerticalAlignment::Middle;
    UIFactory::Fill(view._maxFlowText->gameObject(), {0.0f, 0.0f, 24.0f, 0.0f});
    auto* pulse = bar->AddComponent<Core::Runtime::PulseAnimationUIView>();
    pulse->_rectTransform = &bar->transform();
    view._flowBarPulseAnimationUIView = pulse;
    return bar;
}

// The hand's backing is the card area: a gate let go over it goes back to the hand,
// so it takes the pointer, and nothing else on the fight screen does but buttons.
GameObject* BuildHand(Engine::Scene& scene) {
    Transform* content = nullptr;
    GameObject* root = K::Screen(scene, "PickCardsUIView", HAND_SORTING_ORDER, content);
    auto* view = root->AddComponent<UI::Runtime::PickCardsUIView>();
    auto* open = root->AddComponent<Core::Runtime::AnimatorPlayerUIView>();
    open->SetAnimationDuration(0.4f);
    view->_openAnimatorPlayerUIView = open;

    RoundedPanel* area = UIFactory::Panel(content, "CardArea", glm::vec4(0.05f, 0.07f, 0.13f, 0.9f), 44.0f);
    area->outlineWidth = 4.0f;
    area->outlineColor = glm::vec4(0.25f, 0.32f, 0.48f, 1.0f);
    // Stretched across the content's width less 24, so 12 stay free on each side, and as much
    // below.
    UIFactory::Place(area->gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 12.0f}, {-24.0f, HAND_HEIGHT});
    Transform* hand = &area->transform();
    FlowBar(hand, *view);

    // The centre line of the cards, 36 + 125 = 161; the slots and their placeholders use it
    // directly, the preview sits 20 lower.
    const float rowY = 36.0f + SLOT_HEIGHT * 0.5f;
    GameObject* next = UIFactory::Object(scene, "NextCard", hand);
    UIFactory::Place(*next, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, {28.0f + PREVIEW_WIDTH * 0.5f, rowY - 20.0f},
                     {SLOT_WIDTH, SLOT_HEIGHT});
    // Scaling the holder shrinks the whole slot inside it to 150 by 187.5, with fonts, margins and
    // outlines in proportion.
    next->transform().SetLocalScale(glm::vec3(PREVIEW_WIDTH / SLOT_WIDTH));
    Text* nextLabel = K::Label(hand, "NextCardLabel", "Next", K::FONT_SMALL, K::MUTED);
    // Just above the scaled-down preview, clear of the flow count above it.
    const float previewTop = rowY - 20.0f + SLOT_HEIGHT * 0.5f * PREVIEW_WIDTH / SLOT_WIDTH;
    // The preview's top is 141 + 93.75 = 234.75, so the label runs from 236.75 to 282.75. The flow
    // count begins at 410 - 62 - 55 = 293.
    UIFactory::Place(nextLabel->gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.0f},
                     {28.0f + PREVIEW_WIDTH * 0.5f, previewTop + 2.0f}, {PREVIEW_WIDTH, 46.0f});
    // The slot fills the scaled holder, and the holder also serves as its placeholder, so the
    // preview has no separate backing panel.
    view->_nextPickCardUIView = Slot(&next->transform(), "NextCardSlot", nullptr);
    UIFactory::Fill(view->_nextPickCardUIView->gameObject());
    view->_nextPickCardUIView->_cardPlaceholder = next;
    // The preview follows no flow, so it never glows as affordable.
    view->_nextPickCardUIView->_activeWhenAffordable->SetActive(false);

    // The first card's centre is at 28 + 150 + 26 + 100 = 304; the others follow every 214, at
    // 518, 732 and 946.
    const float firstX = 28.0f + PREVIEW_WIDTH + 26.0f + SLOT_WIDTH * 0.5f;
    for (int i = 0; i < SLOTS; ++i) {
        const glm::vec2 position(firstX + static_cast<float>(i) * (SLOT_WIDTH + SLOT_GAP), rowY);
        // The placeholder is a sibling of the card and not its child, so it keeps its place when
        // the card is moved. Created first, it lies under the card.
        RoundedPanel* placeholder = K::Box(hand, "CardPlaceholder_" + std::to_string(i), glm::vec4(1.0f, 1.0f, 1.0f, 0.08f));
        placeholder->cornerRadius = 26.0f;
        UIFactory::Place(placeholder->gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, position,
                         {SLOT_WIDTH, SLOT_HEIGHT});
        UI::Runtime::PickCardUIView* slot = Slot(hand, "Card_" + std::to_string(i), &next->transform());
        UIFactory::Place(slot->gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 0.5f}, position,
                         {SLOT_WIDTH, SLOT_HEIGHT});
        slot->_cardPlaceholder = &placeholder->gameObject();
        // Slots are added from left to right, so the index in the view is the position in the
        // hand.
        view->_pickCardUIViews.push_back(slot);
    }
    return root;
}

// Made without a parent and without a Screen of its own, so it brings no sorting order; it is a
// plain piece of 420 by 96, centred on its parent.
GameObject* BuildCantAfford(Engine::Scene& scene) {
    GameObject* root = UIFactory::Object(scene, "CantAffordEffectUIView", nullptr);
    UIFactory::Place(*root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 96.0f});
    RoundedPanel* back = K::Box(&root->transform(), "CantAffordBack", glm::vec4(0.35f, 0.05f, 0.05f, 0.92f));
    back->outlineWidth = 4.0f;
    back->outlineColor = K::OPPONENT;
    UIFactory::Fill(back->gameObject());
    Text* text = K::Label(&root->transform(), "CantAffordText", "Not enough flow", K::FONT_BODY, K::INK);
    text->verticalAlignment = Engine::VerticalAlignment::Middle;
    UIFactory::Fill(text->gameObject());
    auto* effect = root->AddComponent<UI::Runtime::CantAffordEffectUIView>();
    auto* animator = root->AddComponent<Engine::Animator>();
    // The single state plays once for 0.7 seconds. There is no trigger and no transition, so
    // nothing leads to another state afterwards.
    animator->AddState("Animation", 0.7f, false);
    effect->_animator = animator;
    return root;
}

}  // namespace

// Hands over the builder functions only. Nothing is created here, since each builder needs the
// scene it is called with.
void FightHUDTemplates::Register() {
    Engine::Templates::Register("PFB_HUDUIView", BuildHUD);
    Engine::Templates::Register("PFB_PickCardsUIView", BuildHand);
    Engine::Templates::Register("PFB_CantAffordEffectUIView", BuildCantAfford);
}

}  // namespace Vosk::Content::Runtime
