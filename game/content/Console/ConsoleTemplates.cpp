/*
 * Builds the cheat console's widgets in code and registers the builders as templates. The main
 * builder makes a canvas with one panel that stacks a title, a scrolling history, an input line
 * and scrolling suggestions, then hands the finished parts to the view on the root. The two line
 * builders make single rows without a parent, to be placed by whoever creates them. Sizes are
 * fixed numbers that depend on each other, so moving one section means adjusting its neighbours.
 */
#include "content/Console/ConsoleTemplates.h"

#include "cheat-console/AutoCompleteView.h"
#include "cheat-console/CheatConsoleView.h"
#include "content/UI/UIFactory.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/ui/Button.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/ContentSizeFitter.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/InputField.h"
#include "vosk/engine/ui/LayoutElement.h"
#include "vosk/engine/ui/LayoutGroup.h"
#include "vosk/engine/ui/RectMask2D.h"
#include "vosk/engine/ui/RectTransform.h"
#include "vosk/engine/ui/RoundedPanel.h"
#include "vosk/engine/ui/ScrollRect.h"
#include "vosk/engine/ui/Text.h"

namespace Vosk::Content::Runtime {

using namespace Engine::UI;
using CheatConsole::Runtime::AutoCompleteView;
using CheatConsole::Runtime::CheatConsoleView;
using CheatConsole::Runtime::CheatConsoleWidgets;
using Engine::GameObject;
using Engine::TextAlignment;
using Engine::VerticalAlignment;

namespace {
// Above every screen of the game, the tutorial's highlight included.
constexpr int CONSOLE_SORTING_ORDER = 30000;

const glm::vec4 PANEL_COLOR{0.05f, 0.06f, 0.09f, 0.94f};
const glm::vec4 PANEL_EDGE{0.33f, 0.42f, 0.62f, 1.0f};
const glm::vec4 FIELD_COLOR{0.12f, 0.14f, 0.20f, 1.0f};
const glm::vec4 SUGGESTION_COLOR{0.15f, 0.19f, 0.29f, 1.0f};
const glm::vec4 TEXT_COLOR{0.88f, 0.92f, 0.97f, 1.0f};
const glm::vec4 HINT_COLOR{0.50f, 0.55f, 0.64f, 1.0f};
const glm::vec4 ACCENT_COLOR{0.55f, 0.78f, 1.0f, 1.0f};

constexpr float HISTORY_FONT = 32.0f;
constexpr float INPUT_FONT = 40.0f;
constexpr float SUGGESTION_FONT = 36.0f;
// The suggestion area is 368 high with 8 of padding at either end, so four rows with gaps of 8 fit
// (344) and a fifth needs scrolling.
constexpr float SUGGESTION_HEIGHT = 76.0f;

// A vertical list that drags: a clipping viewport and a content column that
// grows with its lines.
RectTransform* ScrollingList(GameObject& area, const std::string& contentName, float spacing, ScrollRect*& scroll) {
    // The background, the mask and the scroll sit on the area itself, while the lines go into a
    // child that can be taller than the area. The scroll is handed back through the reference
    // because the return value is already the content.
    auto* background = area.AddComponent<Image>();
    background->color = glm::vec4(0.0f);  // invisible, but it takes the drag
    area.AddComponent<RectMask2D>();
    scroll = area.AddComponent<ScrollRect>();
    GameObject* content = UIFactory::Object(area.scene(), contentName, &area.transform());
    // Pinned to the area's top edge with its pivot there too, so the column grows downwards. The
    // height starts at zero because the fitter below sets it from the lines.
    UIFactory::Place(*content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->spacing = spacing;
    column->padding = {8.0f, 8.0f, 8.0f, 8.0f};
    // Lines keep their own height; otherwise a few of them would be stretched to fill the column.
    column->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Links the moving column to the scroll, which otherwise has nothing to drag.
    scroll->content = RectTransform::Of(*content);
    return RectTransform::Of(*content);
}

// Builds the box, a clipped text area inside it, and two texts filling the same space: the hint
// and the typed command. The input component goes on the box itself and is given both texts.
InputField* BuildInputLine(Engine::Transform& panel) {
    RoundedPanel* field = UIFactory::Panel(&panel, "ConsoleInputField", FIELD_COLOR, 18.0f);
    field->outlineWidth = 2.0f;
    field->outlineColor = PANEL_EDGE;
    // Fixed height of 100 starting 404 above the panel's bottom, so it ends at 504, between the
    // suggestions and the history.
    UIFactory::Place(field->gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 404.0f}, {-48.0f, 100.0f});
    GameObject* area = UIFactory::Object(panel.gameObject().scene(), "TextArea", &field->transform());
    UIFactory::Fill(*area, {24.0f, 8.0f, 24.0f, 8.0f});
    // Clips a command longer than the box, so it does not run over the outline.
    area->AddComponent<RectMask2D>();
    Text* hint = UIFactory::Text(&area->transform(), "Placeholder", "Type a command (Tab completes)", INPUT_FONT,
                                 HINT_COLOR);
    UIFactory::Fill(hint->gameObject());
    Text* text = UIFactory::Text(&area->transform(), "ConsoleInputText", "", INPUT_FONT, TEXT_COLOR);
    UIFactory::Fill(text->gameObject());
    auto* input = field->gameObject().AddComponent<InputField>();
    input->textComponent = text;
    input->placeholder = hint;
    input->targetGraphic = field;
    input->caretColor = ACCENT_COLOR;
    return input;
}

// The view component is added first but gets its widgets only at the end, once every part exists.
GameObject* BuildConsoleView(Engine::Scene& scene) {
    Canvas* canvas = UIFactory::Canvas(scene, "ConsoleView", CONSOLE_SORTING_ORDER);
    GameObject& root = canvas->gameObject();
    auto* view = root.AddComponent<CheatConsoleView>();

    RoundedPanel* panel = UIFactory::Panel(&root.transform(), "ConsolePanel", PANEL_COLOR, 28.0f);
    panel->outlineWidth = 3.0f;
    panel->outlineColor = PANEL_EDGE;
    // Covers the screen from 0.4 of its height to the top, less a small margin, which leaves the
    // lower part of the game visible.
    UIFactory::Place(panel->gameObject(), {0.0f, 0.4f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -12.0f}, {-48.0f, -24.0f});
    Engine::Transform& panelTransform = panel->transform();

    Text* title = UIFactory::Text(&panelTransform, "ConsoleTitle", "Console", 40.0f, ACCENT_COLOR);
    UIFactory::Place(title->gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {-56.0f, 64.0f});
    Button* close = UIFactory::Button(&panelTransform, "ConsoleCloseButton", "\xC3\x97", 56.0f, FIELD_COLOR, TEXT_COLOR);
    UIFactory::Place(close->gameObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -12.0f}, {96.0f, 72.0f});

    GameObject* history = UIFactory::Object(scene, "ConsoleHistory", &panelTransform);
    // Insets that clear the neighbours: 520 at the bottom is 16 above the input line's top at 504,
    // and 92 at the top is 16 below the title, which ends at 12 + 64 = 76.
    UIFactory::Fill(*history, {20.0f, 520.0f, 20.0f, 92.0f});
    ScrollRect* historyScroll = nullptr;
    RectTransform* historyContent = ScrollingList(*history, "ConsoleHistoryContent", 4.0f, historyScroll);

    InputField* input = BuildInputLine(panelTransform);

    GameObject* suggestions = UIFactory::Object(scene, "ConsoleSuggestions", &panelTransform);
    // Starts 20 above the panel's bottom and ends at 388, again 16 short of the input line at 404.
    UIFactory::Place(*suggestions, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 20.0f}, {-40.0f, 368.0f});
    ScrollRect* suggestionScroll = nullptr;
    RectTransform* suggestionContent = ScrollingList(*suggestions, "ConsoleSuggestionsContent", 8.0f, suggestionScroll);

    CheatConsoleWidgets widgets;
    widgets.inputField = input;
    widgets.commandHistoryContainer = historyContent;
    widgets.commandHistoryScroll = historyScroll;
    widgets.autoCompleteContainer = suggestionContent;
    // The panel and not the root, since the root carries the view component itself.
    widgets.consolePanel = &panel->gameObject();
    widgets.closeButton = close;
    view->SetWidgets(widgets);
    return &root;
}

// One row of the history. It has no fixed row height, unlike a suggestion, so its height is left
// to the text.
GameObject* BuildHistoryLine(Engine::Scene& scene) {
    // The name comes from the view's own constant, so both sides use the same one.
    GameObject* line = UIFactory::Object(scene, CheatConsoleView::HISTORY_LINE_NAME, nullptr);
    auto* text = line->AddComponent<Text>();
    text->fontSize = HISTORY_FONT;
    text->color = TEXT_COLOR;
    text->verticalAlignment = VerticalAlignment::Top;
    return line;
}

// One suggestion that can be clicked: the whole row is the button, not just its text.
GameObject* BuildSuggestionLine(Engine::Scene& scene) {
    GameObject* root = UIFactory::Object(scene, AutoCompleteView::NAME_PREFIX, nullptr);
    auto* background = root->AddComponent<RoundedPanel>();
    background->color = SUGGESTION_COLOR;
    background->cornerRadius = 14.0f;
    auto* button = root->AddComponent<Button>();
    // The button's visual feedback applies to the row's background.
    button->targetGraphic = background;
    // The parent column does not force heights, so the row states its own here.
    root->AddComponent<LayoutElement>()->preferredHeight = SUGGESTION_HEIGHT;
    Text* text = UIFactory::Text(&root->transform(), "Text", "", SUGGESTION_FONT, ACCENT_COLOR);
    // Side insets of 24 keep the text clear of the corners, whose radius is 14.
    UIFactory::Fill(text->gameObject(), {24.0f, 0.0f, 24.0f, 0.0f});
    auto* view = root->AddComponent<AutoCompleteView>();
    // The view gets its parts by direct assignment, so a new part must be set here as well.
    view->_text = text;
    view->_button = button;
    return root;
}
}  // namespace

// Stores the builders under the names the console's classes define. It has to run before any of
// the three templates is asked for; nothing is built until then.
void ConsoleTemplates::Register() {
    Engine::Templates::Register(CheatConsoleView::VIEW_TEMPLATE, BuildConsoleView);
    Engine::Templates::Register(CheatConsoleView::HISTORY_LINE_TEMPLATE, BuildHistoryLine);
    Engine::Templates::Register(AutoCompleteView::TEMPLATE, BuildSuggestionLine);
}

}  // namespace Vosk::Content::Runtime
