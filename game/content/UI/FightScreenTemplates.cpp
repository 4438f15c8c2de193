/*
 * Builds the matchmaking, victory and defeat screens in code and registers the builders by
 * template name. Each builder takes a scene, lets K::Screen create the root and a content
 * transform, puts the view component on the root and lays out the widgets under content. Widgets
 * the view needs later are stored in its fields, and the root is returned. The two result screens
 * share ResultScreen for the frame and Reward for the figures, so a layout change there reaches
 * both.
 */
#include "content/UI/FightScreenTemplates.h"

#include <string>

#include "content/UI/ScreenKit.h"
#include "content/UI/UIFactory.h"
#include "features/UI/DefeatUIView.h"
#include "features/UI/MatchmakingUIView.h"
#include "features/UI/MatchmakingUserUIView.h"
#include "features/UI/VictoryUIView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Content::Runtime {
namespace {

using namespace Engine::UI;
using Engine::GameObject;
using Engine::Transform;
using K = ScreenKit;

// Results sort above matchmaking, so a result screen covers a matchmaking screen that is still
// present.
constexpr int MATCHMAKING_SORTING_ORDER = 100;
constexpr int RESULT_SORTING_ORDER = 200;

// A big card of one side: icon above the name, in the team's colour.
UI::Runtime::MatchmakingUserUIView* Contender(Transform* parent, const std::string& name, const glm::vec4& team,
                                              float anchorY) {
    // The fill is the team colour at 30 percent, so a channel of 1.0 becomes 0.3, with a fixed
    // alpha of 0.95. The outline takes the undimmed colour, which keeps the side recognisable.
    RoundedPanel* box = K::Box(parent, name, glm::vec4(team.x * 0.3f, team.y * 0.3f, team.z * 0.3f, 0.95f));
    box->outlineWidth = 8.0f;
    box->outlineColor = team;
    K::At(box->gameObject(), {0.5f, anchorY}, {0.0f, 0.0f}, {820.0f, 470.0f});
    auto* row = box->gameObject().AddComponent<UI::Runtime::MatchmakingUserUIView>();
    row->_profileIconImage = K::Icon(&box->transform(), name + "_Icon", "");
    K::At(row->_profileIconImage->gameObject(), {0.5f, 0.6f}, {0.0f, 0.0f}, {250.0f, 250.0f});
    row->_usernameText = K::Label(&box->transform(), name + "_Name", "", K::FONT_LARGE, K::INK);
    row->_usernameText->verticalAlignment = Engine::VerticalAlignment::Middle;
    // A long name stays on one line; the 100-unit band below the icon has no room for a second.
    row->_usernameText->wrap = false;
    K::Band(row->_usernameText->gameObject(), 0.0f, 30.0f, 100.0f, 30.0f);
    return row;
}

GameObject* BuildMatchmaking(Engine::Scene& scene) {
    Transform* content = nullptr;
    GameObject* root = K::Screen(scene, "MatchmakingUIView", MATCHMAKING_SORTING_ORDER, content);
    auto* view = root->AddComponent<UI::Runtime::MatchmakingUIView>();
    K::Backdrop(content, "MatchmakingBackdrop", glm::vec4(0.06f, 0.08f, 0.15f, 1.0f));
    Text* title = K::Label(content, "MatchmakingTitle", "Opponent found", K::FONT_TITLE * 0.8f, K::INK);
    K::Band(title->gameObject(), 1.0f, -120.0f, 130.0f, 40.0f);
    // The opponent stands at the far end, as on the lane.
    view->_opponent = Contender(content, "MatchmakingOpponent", K::OPPONENT, 0.68f);
    view->_user = Contender(content, "MatchmakingPlayer", K::PLAYER, 0.27f);
    Text* versus = K::Label(content, "MatchmakingVersus", "VS", K::FONT_HUGE, K::GOLD);
    versus->verticalAlignment = Engine::VerticalAlignment::Middle;
    // 0.475 is halfway between the card anchors 0.68 and 0.27. Move this when either card moves.
    K::At(versus->gameObject(), {0.5f, 0.475f}, {0.0f, 0.0f}, {400.0f, 180.0f});
    return root;
}

// The figure beside its icon, as the result screens show trophies and diamonds.
Text* Reward(Transform* parent, const std::string& name, const std::string& icon, float anchorY) {
    RoundedPanel* box = K::Box(parent, name + "_Box", K::SURFACE);
    K::At(box->gameObject(), {0.5f, anchorY}, {0.0f, 0.0f}, {560.0f, 180.0f});
    Image* symbol = K::Icon(&box->transform(), name + "_Icon", icon);
    // Pinned to the left edge, the icon covers 40 to 170 units; the text inset of 190 below leaves
    // a gap of 20. In the 560-wide box that gives the figure 330 units.
    UIFactory::Place(symbol->gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {40.0f, 0.0f}, {130.0f, 130.0f});
    Text* text = K::Label(&box->transform(), name, "", K::FONT_TITLE, K::INK);
    text->verticalAlignment = Engine::VerticalAlignment::Middle;
    UIFactory::Fill(text->gameObject(), {190.0f, 0.0f, 40.0f, 0.0f});
    return text;
}

// Shared frame of both result screens. It fills the caller's content pointer through the
// reference, so callers can add rewards and buttons once it returns.
GameObject* ResultScreen(Engine::Scene& scene, const std::string& name, const std::string& heading,
                         const glm::vec4& color, Transform*& content) {
    GameObject* root = K::Screen(scene, name, RESULT_SORTING_ORDER, content);
    // Darkens the heading colour to 15 percent for the backdrop, and at alpha 0.93 a little of
    // what lies behind still shows.
    K::Backdrop(content, name + "_Backdrop", glm::vec4(color.x * 0.15f, color.y * 0.15f, color.z * 0.15f, 0.93f));
    Text* title = K::Label(content, name + "_Title", heading, K::FONT_HUGE, color);
    title->verticalAlignment = Engine::VerticalAlignment::Middle;
    K::Band(title->gameObject(), 1.0f, -380.0f, 220.0f, 40.0f);
    return root;
}

GameObject* BuildVictory(Engine::Scene& scene) {
    Transform* content = nullptr;
    GameObject* root = ResultScreen(scene, "VictoryUIView", "VICTORY!", K::GOLD, content);
    auto* view = root->AddComponent<UI::Runtime::VictoryUIView>();
    // The rows sit evenly around the middle, 0.06 of the height above and below 0.5.
    view->_trophiesText = Reward(content, "VictoryTrophiesText", "ICN_Trophy", 0.56f);
    view->_diamondsText = Reward(content, "VictoryDiamondsText", "ICN_Diamond", 0.44f);
    view->_button = K::TextButton(content, "VictoryButton", "Continue", K::GREEN);
    K::At(view->_button->gameObject(), {0.5f, 0.0f}, {0.0f, 330.0f}, {560.0f, 170.0f});
    return root;
}

GameObject* BuildDefeat(Engine::Scene& scene) {
    Transform* content = nullptr;
    GameObject* root = ResultScreen(scene, "DefeatUIView", "DEFEAT", K::OPPONENT, content);
    auto* view = root->AddComponent<UI::Runtime::DefeatUIView>();
    // Defeat has a trophies row and no diamonds row, so the single figure goes near the middle.
    view->_trophiesText = Reward(content, "DefeatTrophiesText", "ICN_Trophy", 0.52f);
    view->_button = K::TextButton(content, "DefeatButton", "Continue", K::PLAYER);
    K::At(view->_button->gameObject(), {0.5f, 0.0f}, {0.0f, 330.0f}, {560.0f, 170.0f});
    return root;
}

}  // namespace

// Stores the builders without running them. The names are lookup keys, so code that asks for a
// template must use exactly these strings, after this call.
void FightScreenTemplates::Register() {
    Engine::Templates::Register("PFB_MatchmakingUIView", BuildMatchmaking);
    Engine::Templates::Register("PFB_VictoryUIView", BuildVictory);
    Engine::Templates::Register("PFB_DefeatUIView", BuildDefeat);
}

}  // namespace Vosk::Content::Runtime
