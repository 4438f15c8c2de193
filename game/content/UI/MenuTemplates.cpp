/*
 * Builds the main menu and the new card screen from code and registers both builders by template
 * name. The main menu is put together from helpers: panel builders create the tabs and dialogs,
 * smaller helpers create rows, footer tabs and switches, and each view receives pointers to the
 * widgets it works with. Creation order matters in two ways: later siblings lie over earlier ones,
 * so dialogs come last, and the settings dialog writes into the profile view, so the profile must
 * exist first. Of the three tab panels, the arena is the one left active.
 */
#include "content/UI/MenuTemplates.h"

#include <string>

#include "content/UI/ScreenKit.h"
#include "content/UI/UIFactory.h"
#include "core/Components/AnimatorPlayerUIView.h"
#include "core/Components/SliderUIView.h"
#include "core/Components/VoskImage.h"
#include "features/UI/ArenaMenuUIView.h"
#include "features/UI/LeaderboardUIView.h"
#include "features/UI/LeaderboardUserUIView.h"
#include "features/UI/MainMenuUIView.h"
#include "features/UI/MenuLockedPopupUIView.h"
#include "features/UI/NewCardUIView.h"
#include "features/UI/PickGateCardUIView.h"
#include "features/UI/PickMagicCardUIView.h"
#include "features/UI/UserProfileIconUIView.h"
#include "features/UI/UserProfileMenuUIView.h"
#include "vosk/engine/Animator.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Content::Runtime {
namespace {

using namespace Engine::UI;
using Engine::GameObject;
using Engine::Transform;
using K = ScreenKit;

// The new card screen sorts far above the menu, so it covers the menu when both are present.
constexpr int MENU_SORTING_ORDER = 10;
constexpr int NEW_CARD_SORTING_ORDER = 250;
constexpr float HEADER_HEIGHT = 190.0f;
constexpr float FOOTER_HEIGHT = 210.0f;
constexpr float START_BUTTON_HEIGHT = 200.0f;
// Rows and panel must fit together: the last of eight rows starts 130 + 7 * 120 = 970 units below
// the panel top, and the player's own row takes the bottom edge.
constexpr int LEADERBOARD_ROWS = 8;
constexpr float ROW_HEIGHT = 112.0f;
constexpr int PROFILE_ICONS = 12;
constexpr int ICONS_PER_ROW = 6;
// Knob centre relative to the track centre in the off position. In a 200-wide track, a 92-wide
// knob at -48 keeps 6 units from the left end.
constexpr float KNOB_OFF_X = -48.0f;

// Gives the object an Animator with one state, "Animation", of the given length. Callers hand the
// result to an AnimatorPlayerUIView on the same object.
Engine::Animator* OneShotAnimator(GameObject& object, float length) {
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->AddState("Animation", length, false);
    return animator;
}

// One leaderboard line, used for the ranking list and for the player's own row in two panels. The
// columns are fixed at both ends and the name takes the width between them, so the row can be
// stretched to any panel. Texts start empty, and the caller positions the row.
UI::LeaderboardUserUIView* Row(Transform* parent, const std::string& name, const glm::vec4& color) {
    RoundedPanel* back = K::Box(parent, name, color);
    back->cornerRadius = 24.0f;
    auto* row = back->gameObject().AddComponent<UI::LeaderboardUserUIView>();
    Transform* t = &back->transform();
    row->_placeText = K::Label(t, name + "_Place", "", K::FONT_BODY, K::GOLD);
    row->_placeText->verticalAlignment = Engine::VerticalAlignment::Middle;
    // The anchors span the full height, so a height of 0 means "as tall as the row", while the
    // width stays at 90. The trophies text uses the same arrangement at the right edge.
    UIFactory::Place(row->_placeText->gameObject(), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {90.0f, 0.0f});
    row->_profileIconImage = K::Icon(t, name + "_Icon", "");
    UIFactory::Place(row->_profileIconImage->gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {110.0f, 0.0f},
                     {88.0f, 88.0f});
    row->_nameText = K::Label(t, name + "_Name", "", K::FONT_BODY, K::INK);
    row->_nameText->alignment = Engine::TextAlignment::Left;
    row->_nameText->verticalAlignment = Engine::VerticalAlignment::Middle;
    row->_nameText->wrap = false;
    // The insets follow the neighbouring columns: the icon ends at 110 + 88 = 198 on the left, and
    // the trophies column begins 250 units from the right edge. Change them together with those
    // columns.
    UIFactory::Fill(row->_nameText->gameObject(), {220.0f, 0.0f, 250.0f, 0.0f});
    Image* trophy = K::Icon(t, name + "_TrophyIcon", "ICN_Trophy");
    UIFactory::Place(trophy->gameObject(), {1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f}, {64.0f, 64.0f});
    row->_trophiesText = K::Label(t, name + "_Trophies", "", K::FONT_BODY, K::INK);
    row->_trophiesText->alignment = Engine::TextAlignment::Right;
    row->_trophiesText->verticalAlignment = Engine::VerticalAlignment::Middle;
    // Ends 100 units from the right edge, which clears the trophy icon: that one reaches 24 + 64 =
    // 88 units inwards. With a width of 150 the column begins at 250, where the name stops.
    UIFactory::Place(row->_trophiesText->gameObject(), {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-100.0f, 0.0f},
                     {150.0f, 0.0f});
    return row;
}

// The room between the header and the start button, where the tabs show their panels.
void TabArea(GameObject& panel) {
    // Insets run left, bottom, right, top. The bottom is 210 + 200 + 40 = 450, just above the
    // start button, whose top edge is at 210 + 30 + 200 = 440; the top is 190 + 10 = 200. All
    // three tab panels use this, so they occupy the same rectangle.
    UIFactory::Fill(panel, {30.0f, FOOTER_HEIGHT + START_BUTTON_HEIGHT + 40.0f, 30.0f, HEADER_HEIGHT + 10.0f});
}

// Builds the arena tab and returns its view. The wallet, name and icon hang from the top or
// middle, while the progress bar and the player's row are measured from the bottom, so a taller
// screen widens the space between the two groups.
UI::Runtime::ArenaMenuUIView* BuildArenaPanel(Transform* parent) {
    GameObject* panel = UIFactory::Object(parent->gameObject().scene(), "ArenaMenu", parent);
    TabArea(*panel);
    auto* view = panel->AddComponent<UI::Runtime::ArenaMenuUIView>();
    Transform* t = &panel->transform();

    RoundedPanel* wallet = K::Box(t, "DiamondsBox", K::SURFACE);
    UIFactory::Place(wallet->gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {300.0f, 110.0f});
    Image* diamond = K::Icon(&wallet->transform(), "DiamondsIcon", "ICN_Diamond");
    UIFactory::Place(diamond->gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {14.0f, 0.0f}, {80.0f, 80.0f});
    view->_diamondsText = K::Label(&wallet->transform(), "DiamondsText", "0", K::FONT_LARGE, K::INK);
    view->_diamondsText->verticalAlignment = Engine::VerticalAlignment::Middle;
    // Starts after the icon, which ends at 14 + 80 = 94, and leaves 300 - 100 - 16 = 184 units for
    // the amount.
    UIFactory::Fill(view->_diamondsText->gameObject(), {100.0f, 0.0f, 16.0f, 0.0f});

    view->_arenaNameText = K::Label(t, "ArenaNameText", "", K::FONT_TITLE * 0.85f, K::INK);
    view->_arenaNameText->verticalAlignment = Engine::VerticalAlignment::Middle;
    K::Band(view->_arenaNameText->gameObject(), 1.0f, -150.0f, 120.0f);
    view->_arenaIconImage = K::Icon(t, "ArenaIcon", "");
    K::At(view->_arenaIconImage->gameObject(), {0.5f, 0.56f}, {0.0f, 0.0f}, {460.0f, 460.0f});
    auto* animation = view->_arenaIconImage->gameObject().AddComponent<Core::Runtime::AnimatorPlayerUIView>();
    // The player component and its Animator both sit on the icon object, so the unlock animation
    // belongs to the icon and not to the whole panel.
    animation->SetAnimator(OneShotAnimator(view->_arenaIconImage->gameObject(), 1.0f));
    view->_arenaUnlockedAnimatorPlayerUIView = animation;

    // A plain parent for track, fill and text. The track is created first and the text last, so
    // the fill covers the track and the figures stay readable on top.
    GameObject* progress = UIFactory::Object(t->gameObject().scene(), "ArenaProgress", t);
    UIFactory::Place(*progress, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 190.0f}, {760.0f, 76.0f});
    RoundedPanel* track = K::Box(&progress->transform(), "ArenaProgressTrack", glm::vec4(0.04f, 0.05f, 0.10f, 1.0f));
    track->cornerRadius = 22.0f;
    UIFactory::Fill(track->gameObject());
    // White leaves the sprite's own colours unchanged.
    Image* fill = UIFactory::Image(&progress->transform(), "ArenaProgressFill", glm::vec4(1.0f));
    fill->SetSprite("SPR_FlowFill_Positive");
    // A filled image shows part of itself without resizing its rectangle, which lets the slider
    // change the visible share while the 6-unit border to the track stays.
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    UIFactory::Fill(fill->gameObject(), glm::vec4(6.0f));
    view->_progressSlider = progress->AddComponent<Core::Runtime::SliderUIView>();
    view->_progressSlider->SetFillImage(fill);
    view->_progressSliderText = K::Label(&progress->transform(), "ArenaProgressText", "0/0", K::FONT_BODY, K::INK);
    view->_progressSliderText->verticalAlignment = Engine::VerticalAlignment::Middle;
    UIFactory::Fill(view->_progressSliderText->gameObject());
    Text* wins = K::Label(t, "ArenaWinsLabel", "Wins to the next arena", K::FONT_SMALL, K::MUTED);
    K::Band(wins->gameObject(), 0.0f, 280.0f, 60.0f);

    view->_leaderboardUserUIView = Row(t, "ArenaPlayerRow", glm::vec4(0.12f, 0.22f, 0.45f, 0.95f));
    // The 122-unit row starts 10 units from the bottom and so ends at 132, below the progress bar
    // at 190.
    K::Band(view->_leaderboardUserUIView->gameObject(), 0.0f, 10.0f, ROW_HEIGHT + 10.0f);
    return view;
}

// Builds the ranking tab: a fixed set of rows below the title and a separate row for the player at
// the bottom. It is switched off before it is returned.
UI::LeaderboardUIView* BuildLeaderboardPanel(Transform* parent) {
    GameObject* panel = UIFactory::Object(parent->gameObject().scene(), "LeaderboardMenu", parent);
    TabArea(*panel);
    auto* view = panel->AddComponent<UI::LeaderboardUIView>();
    Transform* t = &panel->transform();
    Text* title = K::Label(t, "LeaderboardTitle", "Leaderboard", K::FONT_TITLE * 0.8f, K::INK);
    K::Band(title->gameObject(), 1.0f, 0.0f, 120.0f);
    for (int i = 0; i < LEADERBOARD_ROWS; ++i) {
        UI::LeaderboardUserUIView* row = Row(t, "LeaderboardRow_" + std::to_string(i), K::SURFACE);
        // Steps down by row height plus a gap of 8: row 0 is at -130, row 1 at -250, row 7 at
        // -970.
        K::Band(row->gameObject(), 1.0f, -130.0f - static_cast<float>(i) * (ROW_HEIGHT + 8.0f), ROW_HEIGHT);
        // Added from top to bottom, so an index in _userViews matches the position on screen. The
        // player's row is kept apart in _userView and must not be counted as one of the list.
        view->_userViews.push_back(row);
    }
    view->_userView = Row(t, "LeaderboardPlayerRow", glm::vec4(0.12f, 0.22f, 0.45f, 0.95f));
    K::Band(view->_userView->gameObject(), 0.0f, 0.0f, ROW_HEIGHT + 10.0f);
    panel->SetActive(false);
    return view;
}

// Creates one footer tab filling a quarter of the footer. The button is returned and the
// background image comes back through the reference, because the menu view keeps both for the tabs
// whose look it controls.
Button* FooterTab(Transform* footer, const std::string& name, const std::string& icon, const std::string& label,
                  int index, Image*& background) {
    Image* back = UIFactory::Image(footer, name, glm::vec4(1.0f));
    back->SetSprite("SPR_Footer_Unselected");
    back->type = Image::Type::Sliced;
    // The anchors divide the footer by index: index 0 spans 0 to 0.25, index 3 spans 0.75 to 1.
    // The negative size shrinks the tab inside its quarter, by 6 units at each side and 8 at top
    // and bottom, so neighbours are 12 apart. A fifth tab would need a different fraction.
    UIFactory::Place(back->gameObject(), {0.25f * static_cast<float>(index), 0.0f},
                     {0.25f * static_cast<float>(index + 1), 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-12.0f, -16.0f});
    auto* button = back->gameObject().AddComponent<Button>();
    button->targetGraphic = back;
    Image* symbol = K::Icon(&back->transform(), name + "_Icon", icon);
    K::At(symbol->gameObject(), {0.5f, 0.62f}, {0.0f, 0.0f}, {96.0f, 96.0f});
    Text* text = K::Label(&back->transform(), name + "_Label", label, K::FONT_SMALL, K::INK);
    K::Band(text->gameObject(), 0.0f, 12.0f, 56.0f);
    background = back;
    return button;
}

// Common frame of the dialogs: a dimmed backdrop with a centred box in it. Callers add their
// contents to box, but show or hide the returned backdrop object, which takes the box along with
// it.
GameObject* Dialog(Transform* parent, const std::string& name, const glm::vec2& size, Transform*& box) {
    Image* dim = K::Backdrop(parent, name, K::BACKDROP);
    RoundedPanel* dialog = K::Box(&dim->transform(), name + "_Dialog", K::SURFACE);
    // Lets the box receive touches itself, so a tap between its controls lands on the box and not
    // on the backdrop behind it.
    dialog->raycastTarget = true;
    dialog->outlineWidth = 4.0f;
    dialog->outlineColor = K::SURFACE_LIGHT;
    K::At(dialog->gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    box = &dialog->transform();
    // Dialogs start hidden. Callers still fill the box afterwards, while the object is inactive.
    dim->gameObject().SetActive(false);
    return &dim->gameObject();
}

// One settings line: icon, label and a sliding switch, all centred on the same y below the box
// top. The button is returned and the knob's transform goes out through the reference, so the
// owner can move the knob when the setting changes.
Button* Switch(Transform* box, const std::string& name, const std::string& icon, const std::string& label, float y,
               Transform*& knob) {
    Image* symbol = K::Icon(box, name + "_Icon", icon);
    UIFactory::Place(symbol->gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {60.0f, y}, {96.0f, 96.0f});
    Text* text = K::Label(box, name + "_Label", label, K::FONT_LARGE, K::INK);
    text->alignment = Engine::TextAlignment::Left;
    text->verticalAlignment = Engine::VerticalAlignment::Middle;
    // The width is relative to the box: in the 900-wide settings dialog, 900 - 440 leaves 460
    // units for the label.
    UIFactory::Place(text->gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {190.0f, y}, {-440.0f, 100.0f});
    RoundedPanel* track = UIFactory::Panel(box, name, K::SURFACE_LIGHT, 50.0f);
    UIFactory::Place(track->gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-60.0f, y}, {200.0f, K::TOUCH});
    // The whole track is the touch target, not just the knob.
    auto* button = track->gameObject().AddComponent<Button>();
    button->targetGraphic = track;
    RoundedPanel* dot = K::Box(&track->transform(), name + "_Knob", K::GREEN);
    // Half of the 92-unit size, which makes the knob a circle. Change both together.
    dot->cornerRadius = 46.0f;
    // Every switch is built in the off position; the real setting has to be applied through the
    // returned transform.
    K::At(dot->gameObject(), {0.5f, 0.5f}, {KNOB_OFF_X, 0.0f}, {92.0f, 92.0f});
    knob = &dot->transform();
    return button;
}

// Builds the settings dialog but gives it no view of its own: the buttons, knobs and panel go into
// the profile view passed in, which therefore has to be built earlier.
GameObject* BuildSettings(Transform* parent, UI::UserProfileMenuUIView& profile) {
    Transform* box = nullptr;
    GameObject* panel = Dialog(parent, "SettingsMenu", {900.0f, 820.0f}, box);
    Text* title = K::Label(box, "SettingsTitle", "Settings", K::FONT_TITLE * 0.8f, K::INK);
    K::Band(title->gameObject(), 1.0f, -40.0f, 130.0f, 160.0f);
    // The three switches are 180 units apart, at -260, -440 and -620. A fourth at -800 would reach
    // the edge of the 820-high box, so the box would have to grow.
    profile._musicToggleButton = Switch(box, "MusicToggleButton", "ICN_Music", "Music", -260.0f,
                                        profile._musicToggleRectTransform);
    profile._soundsToggleButton = Switch(box, "SoundsToggleButton", "ICN_Sound", "Sounds", -440.0f,
                                         profile._soundsToggleRectTransform);
    profile._vibrationsToggleButton = Switch(box, "VibrationsToggleButton", "ICN_Vibration", "Vibration", -620.0f,
                                             profile._vibrationsToggleRectTransform);
    profile._closeSettingsButton = K::IconButton(box, "CloseSettingsButton", "ICN_Close", K::SURFACE_LIGHT);
    K::At(profile._closeSettingsButton->gameObject(), {1.0f, 1.0f}, {-90.0f, -90.0f}, {K::TOUCH, K::TOUCH});
    profile._settingsMenu = panel;
    return panel;
}

// Builds the name field from three nested objects: the panel that takes the touch, a text area
// inset within it, and the text itself.
InputField* NameInput(Transform* box) {
    RoundedPanel* field = UIFactory::Panel(box, "UsernameInputField", glm::vec4(0.05f, 0.06f, 0.10f, 1.0f), 28.0f);
    field->outlineWidth = 4.0f;
    field->outlineColor = K::SURFACE_LIGHT;
    // Centred at -40 and 640 wide, the field ends at 280, which leaves room on the same line for
    // the edit button centred at 360.
    UIFactory::Place(field->gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {-40.0f, -420.0f}, {640.0f, K::TOUCH});
    GameObject* area = UIFactory::Object(box->gameObject().scene(), "UsernameTextArea", &field->transform());
    UIFactory::Fill(*area, {28.0f, 8.0f, 28.0f, 8.0f});
    // Clips the text to the inset area, so a long name on its single line cannot run over the
    // field's border.
    area->AddComponent<RectMask2D>();
    Text* text = UIFactory::Text(&area->transform(), "UsernameText", "", K::FONT_LARGE, K::INK,
                                 Engine::TextAlignment::Left);
    text->wrap = false;
    UIFactory::Fill(text->gameObject());
    auto* input = field->gameObject().AddComponent<InputField>();
    // The input needs both: the text it writes to and the panel that serves as its button surface.
    input->textComponent = text;
    input->targetGraphic = field;
    input->caretColor = K::GOLD;
    return input;
}

// Builds the profile dialog and returns its view, which sits on the backdrop object. The upper
// part shows icon, name and trophies; the lower part is the icon picker with its own OK and Cancel
// buttons.
UI::UserProfileMenuUIView* BuildProfile(Transform* parent) {
    Transform* box = nullptr;
    GameObject* panel = Dialog(parent, "ProfileMenu", {960.0f, 1320.0f}, box);
    auto* view = panel->AddComponent<UI::UserProfileMenuUIView>();
    Text* title = K::Label(box, "ProfileTitle", "Profile", K::FONT_TITLE * 0.8f, K::INK);
    K::Band(title->gameObject(), 1.0f, -40.0f, 130.0f, 160.0f);
    view->_closeButton = K::IconButton(box, "CloseProfileButton", "ICN_Close", K::SURFACE_LIGHT);
    K::At(view->_closeButton->gameObject(), {1.0f, 1.0f}, {-90.0f, -90.0f}, {K::TOUCH, K::TOUCH});
    view->_profileIconImage = K::Icon(box, "ProfileIcon", "");
    K::At(view->_profileIconImage->gameObject(), {0.5f, 1.0f}, {0.0f, -260.0f}, {200.0f, 200.0f});
    view->_usernameInputField = NameInput(box);
    view->_editButton = K::IconButton(box, "EditButton", "ICN_Edit", K::PLAYER);
    K::At(view->_editButton->gameObject(), {0.5f, 1.0f}, {360.0f, -420.0f}, {K::TOUCH, K::TOUCH});
    view->_usernameErrorText = K::Label(box, "UsernameErrorText", "", K::FONT_SMALL, K::OPPONENT);
    K::Band(view->_usernameErrorText->gameObject(), 1.0f, -510.0f, 60.0f, 40.0f);
    // Hidden until there is an error to show; its place below the name field stays reserved.
    view->_usernameErrorText->gameObject().SetActive(false);

    Image* trophy = K::Icon(box, "ProfileTrophyIcon", "ICN_Trophy");
    K::At(trophy->gameObject(), {0.5f, 1.0f}, {-90.0f, -600.0f}, {80.0f, 80.0f});
    view->_trophiesText = K::Label(box, "ProfileTrophiesText", "0", K::FONT_LARGE, K::GOLD);
    view->_trophiesText->alignment = Engine::TextAlignment::Left;
    view->_trophiesText->verticalAlignment = Engine::VerticalAlignment::Middle;
    // The icon covers -130 to -50 around the centre line and the text -20 to 200, so the pair
    // looks centred with a gap of 30.
    K::At(view->_trophiesText->gameObject(), {0.5f, 1.0f}, {90.0f, -600.0f}, {220.0f, 90.0f});

    GameObject* icons = UIFactory::Object(box->gameObject().scene(), "ProfileIcons", box);
    // The picker starts 660 units below the box top, under the trophies line. In the 1320-high
    // dialog that leaves 1320 - 660 - 40 = 620 units for icons and buttons.
    UIFactory::Fill(*icons, {40.0f, 40.0f, 40.0f, 660.0f});
    for (int i = 0; i < PROFILE_ICONS; ++i) {
        const std::string name = "ProfileIcon_" + std::to_string(i);
        // Subtracting 2.5, the middle of columns 0 to 5, centres the row: column 0 lands at -365
        // and column 5 at 365. Another value of ICONS_PER_ROW needs another middle.
        const float x = (static_cast<float>(i % ICONS_PER_ROW) - 2.5f) * 146.0f;
        // The integer division gives the row before the cast: icons 0 to 5 are at -90 and icons 6
        // to 11 at -240. Icon 7 is thus in column 1, at x -219.
        const float y = -90.0f - static_cast<float>(i / ICONS_PER_ROW) * 150.0f;
        // Behind the icon: it shows as a gold rim around the chosen one.
        RoundedPanel* ring = K::Box(&icons->transform(), name + "_Selected", K::GOLD);
        // 20 units larger than the button at the same centre, so 10 units of gold show on each
        // side. The ring is a sibling of the button and can be switched without touching it.
        K::At(ring->gameObject(), {0.5f, 1.0f}, {x, y}, {K::TOUCH + 16.0f, K::TOUCH + 16.0f});
        Button* button = K::IconButton(&icons->transform(), name, "", K::SURFACE_LIGHT);
        K::At(button->gameObject(), {0.5f, 1.0f}, {x, y}, {K::TOUCH - 4.0f, K::TOUCH - 4.0f});
        auto* icon = button->gameObject().AddComponent<UI::UserProfileIconUIView>();
        icon->_button = button;
        // IconButton returns just the Button, so the image inside it is looked up by type. A
        // second Image placed in that button could be picked instead.
        icon->_iconImage = button->gameObject().GetComponentInChildren<Image>(true);
        icon->_selectedIndicator = &ring->gameObject();
        view->_userProfileIconUIViews.push_back(icon);
    }
    // OK and Cancel are children of the picker, so hiding _icons hides them as well. _closeButton
    // belongs to the dialog box and stays.
    view->_okayButton = K::TextButton(&icons->transform(), "OkayButton", "OK", K::GREEN);
    K::At(view->_okayButton->gameObject(), {0.28f, 0.0f}, {0.0f, 100.0f}, {340.0f, 150.0f});
    view->_cancelButton = K::TextButton(&icons->transform(), "CancelButton", "Cancel", K::SURFACE_LIGHT);
    K::At(view->_cancelButton->gameObject(), {0.72f, 0.0f}, {0.0f, 100.0f}, {340.0f, 150.0f});
    view->_icons = icons;
    return view;
}

// Builds the popup for the locked clan tab. Its text is fixed here, and both the OK and the close
// button are given to the view.
UI::Runtime::MenuLockedPopupUIView* BuildLockedPopup(Transform* parent) {
    Transform* box = nullptr;
    GameObject* panel = Dialog(parent, "MenuLockedPopup", {860.0f, 640.0f}, box);
    auto* view = panel->AddComponent<UI::Runtime::MenuLockedPopupUIView>();
    Image* lock = K::Icon(box, "MenuLockedIcon", "ICN_Lock");
    K::At(lock->gameObject(), {0.5f, 1.0f}, {0.0f, -130.0f}, {150.0f, 150.0f});
    Text* text = K::Label(box, "MenuLockedText", "Clans open in a later arena.", K::FONT_LARGE, K::INK);
    K::Band(text->gameObject(), 1.0f, -250.0f, 160.0f, 60.0f);
    view->_okayButton = K::TextButton(box, "MenuLockedOkayButton", "OK", K::PLAYER);
    K::At(view->_okayButton->gameObject(), {0.5f, 0.0f}, {0.0f, 120.0f}, {380.0f, 150.0f});
    view->_closeButton = K::IconButton(box, "MenuLockedCloseButton", "ICN_Close", K::SURFACE_LIGHT);
    K::At(view->_closeButton->gameObject(), {1.0f, 1.0f}, {-90.0f, -90.0f}, {K::TOUCH, K::TOUCH});
    return view;
}

// Assembles the whole menu under one root and connects the pieces to the main view. Backdrop and
// header come first, then the tab panels, the start button and the footer, and the dialogs at the
// end.
GameObject* BuildMainMenu(Engine::Scene& scene) {
    Transform* content = nullptr;
    GameObject* root = K::Screen(scene, "MainMenuUIView", MENU_SORTING_ORDER, content);
    auto* view = root->AddComponent<UI::Runtime::MainMenuUIView>();
    K::Backdrop(content, "MenuBackground", glm::vec4(0.07f, 0.10f, 0.19f, 1.0f));

    view->_profileButton = K::IconButton(content, "ProfileButton", "ICN_Profile_00", K::SURFACE_LIGHT);
    UIFactory::Place(view->_profileButton->gameObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -24.0f},
                     {K::TOUCH, K::TOUCH});
    view->_settingsButton = K::IconButton(content, "SettingsButton", "ICN_Settings", K::SURFACE_LIGHT);
    UIFactory::Place(view->_settingsButton->gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -24.0f},
                     {K::TOUCH, K::TOUCH});

    view->_arenaMenuUIView = BuildArenaPanel(content);
    view->_leaderboardMenuUIView = BuildLeaderboardPanel(content);
    // The card tab is an empty object without a view, so the main view holds it as a plain
    // GameObject. Like the ranking, it starts switched off.
    GameObject* cards = UIFactory::Object(scene, "CardMenu", content);
    TabArea(*cards);
    cards->SetActive(false);
    view->_cardMenuUIView = cards;

    view->_startFightButton = K::TextButton(content, "StartFightButton", "BATTLE", K::GOLD);
    // Relies on K::TextButton using a RoundedPanel as its target graphic. The cast is not checked,
    // so a different graphic there would make this line invalid.
    static_cast<RoundedPanel*>(view->_startFightButton->targetGraphic.Get())->outlineWidth = 6.0f;
    // Enlarges the label that TextButton created. The lookup has to find a Text, since the result
    // is used directly.
    view->_startFightButton->gameObject().GetComponentInChildren<Text>()->fontSize = K::FONT_TITLE;
    UIFactory::Place(view->_startFightButton->gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f},
                     {0.0f, FOOTER_HEIGHT + 30.0f}, {660.0f, START_BUTTON_HEIGHT});

    GameObject* footer = UIFactory::Object(scene, "Footer", content);
    K::Band(*footer, 0.0f, 0.0f, FOOTER_HEIGHT, 8.0f);
    view->_cardsButton = FooterTab(&footer->transform(), "CardsButton", "ICN_Tab_Cards", "Cards", 0,
                                   view->_cardsButtonImage);
    view->_arenaButton = FooterTab(&footer->transform(), "ArenaButton", "ICN_Tab_Arena", "Arena", 1,
                                   view->_arenaButtonImage);
    view->_leaderboardButton = FooterTab(&footer->transform(), "LeaderboardButton", "ICN_Tab_Leaderboard",
                                         "Ranking", 2, view->_leaderboardButtonImage);
    // FooterTab needs somewhere to put the background, but the view has no field for the clan
    // tab's image, so the pointer is dropped.
    Image* clanBack = nullptr;
    view->_clanButton = FooterTab(&footer->transform(), "ClanButton", "ICN_Tab_Clan", "Clan", 3, clanBack);

    // Added after the footer so that the dimmed backdrops cover the tabs and the start button too.
    view->_userProfileMenu = BuildProfile(content);
    // Dereferences the profile view from the line above, so these two calls cannot be swapped.
    view->_settingsMenu = BuildSettings(content, *view->_userProfileMenu);
    view->_menuLockedPopupUIView = BuildLockedPopup(content);
    return root;
}

// Builds the screen for newly unlocked cards: two headings, a gate card and a magic card side by
// side, and a continue button. The cards use the same view types as the pick cards, filled with
// their own icon and price widgets.
GameObject* BuildNewCard(Engine::Scene& scene) {
    Transform* content = nullptr;
    GameObject* root = K::Screen(scene, "NewCardUIView", NEW_CARD_SORTING_ORDER, content);
    auto* view = root->AddComponent<UI::Runtime::NewCardUIView>();
    K::Backdrop(content, "NewCardBackdrop", glm::vec4(0.03f, 0.04f, 0.09f, 1.0f));
    view->_arenaUnlockedText = K::Label(content, "ArenaUnlockedText", "", K::FONT_TITLE, K::GOLD);
    view->_arenaUnlockedText->verticalAlignment = Engine::VerticalAlignment::Middle;
    K::Band(view->_arenaUnlockedText->gameObject(), 1.0f, -300.0f, 260.0f, 40.0f);
    view->_newCardsUnlockedText = K::Label(content, "NewCardsUnlockedText", "", K::FONT_LARGE, K::INK);
    K::Band(view->_newCardsUnlockedText->gameObject(), 1.0f, -560.0f, 100.0f, 40.0f);

    GameObject* gate = UIFactory::Object(scene, "NewGateCard", content);
    // The cards are centred 380 units apart and are 300 wide, which leaves 80 between them. The
    // magic card mirrors this offset.
    K::At(*gate, {0.5f, 0.5f}, {-190.0f, 40.0f}, {300.0f, 430.0f});
    // The gate card's background is a separate child with fixed colours, created before the icon
    // and price so that it lies behind them.
    RoundedPanel* gateBack = K::Box(&gate->transform(), "NewGateCard_Back", glm::vec4(0.16f, 0.30f, 0.62f, 1.0f));
    gateBack->outlineWidth = 6.0f;
    gateBack->outlineColor = glm::vec4(0.55f, 0.72f, 1.0f, 1.0f);
    UIFactory::Fill(gateBack->gameObject());
    auto* gateFace = gate->AddComponent<UI::Runtime::PickGateCardUIView>();
    gateFace->_iconImage = UIFactory::Object(scene, "NewGateCard_Icon", &gate->transform())
                               ->AddComponent<Core::Runtime::VoskImage>();
    gateFace->_iconImage->preserveAspect = true;
    K::At(gateFace->_iconImage->gameObject(), {0.5f, 0.58f}, {0.0f, 0.0f}, {210.0f, 210.0f});
    gateFace->_priceText = K::Label(&gate->transform(), "NewGateCard_Price", "", K::FONT_LARGE, K::INK);
    K::Band(gateFace->_priceText->gameObject(), 0.0f, 20.0f, 80.0f);
    view->_pickGateCardUIView = gateFace;

    GameObject* magic = UIFactory::Object(scene, "NewMagicCard", content);
    K::At(*magic, {0.5f, 0.5f}, {190.0f, 40.0f}, {300.0f, 430.0f});
    auto* magicFace = magic->AddComponent<UI::Runtime::PickMagicCardUIView>();
    // Here the background image sits on the card object itself and is handed to the view, unlike
    // the gate card's fixed panel. As a parent, it lies behind the icon and price.
    magicFace->_backgroundImage = magic->AddComponent<Core::Runtime::VoskImage>();
    magicFace->_iconImage = UIFactory::Object(scene, "NewMagicCard_Icon", &magic->transform())
                                ->AddComponent<Core::Runtime::VoskImage>();
    magicFace->_iconImage->preserveAspect = true;
    K::At(magicFace->_iconImage->gameObject(), {0.5f, 0.58f}, {0.0f, 0.0f}, {210.0f, 210.0f});
    magicFace->_priceText = K::Label(&magic->transform(), "NewMagicCard_Price", "", K::FONT_LARGE, K::INK);
    K::Band(magicFace->_priceText->gameObject(), 0.0f, 20.0f, 80.0f);
    view->_pickMagicCardUIView = magicFace;

    view->_button = K::TextButton(content, "NewCardButton", "Continue", K::GREEN);
    K::At(view->_button->gameObject(), {0.5f, 0.0f}, {0.0f, 300.0f}, {560.0f, 170.0f});
    auto* animation = root->AddComponent<Core::Runtime::AnimatorPlayerUIView>();
    // The animator goes on the root, so the animation can cover the whole screen rather than one
    // widget.
    animation->SetAnimator(OneShotAnimator(*root, 0.6f));
    view->_animatorPlayerUIView = animation;
    return root;
}

}  // namespace

// Hands over the builders without building anything; a screen is made when its builder is called
// with a scene. The strings must match the names used to request the templates.
void MenuTemplates::Register() {
    Engine::Templates::Register("PFB_MainMenuUIView", BuildMainMenu);
    Engine::Templates::Register("PFB_NewCardUIView", BuildNewCard);
}

}  // namespace Vosk::Content::Runtime
