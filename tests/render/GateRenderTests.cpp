#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GateModel.h"
#include "features/Gates/GateView.h"
#include "features/Gates/GridCell.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Map/MapView.h"
#include "installers/AppInstaller.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/Gates/GateService.h"
#include "support/GameWindow.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/SdlBackend.h"
#include "vosk/engine/TextRenderer.h"
#include "vosk/engine/Transform.h"

using Vosk::Engine::Camera;
using Vosk::Gates::Runtime::Gate;
using Vosk::Gates::Runtime::GateType;
using Vosk::Gates::Runtime::GridCell;
using Vosk::Tests::Frame;

namespace {

// The window with a finger: what the test does to the pointer arrives with the frame's events.
class FingerWindow : public Vosk::Engine::SdlBackend {
public:
    using SdlBackend::SdlBackend;
    bool PollEvents() override {
        const bool open = SdlBackend::PollEvents();
        if (_touch) std::exchange(_touch, nullptr)();
        return open;
    }
    void Touch(std::function<void()> touch) { _touch = std::move(touch); }

private:
    std::function<void()> _touch;
};

struct GateFightWindow : Vosk::Tests::GameWindow<FingerWindow> {
    GateFightWindow() : GameWindow({.seed = 3}) {
        // The opponent sits these fights out: every gate on the field is the test's own.
        if (Ready()) game->Installer().EnemyAiService()->HandleTutorialStarted();
    }

    Vosk::Services::Runtime::GateService& Gates() const {
        return dynamic_cast<Vosk::Services::Runtime::GateService&>(*game->Installer().GateService());
    }
    Vosk::Gates::Runtime::GridView& Grid() const {
        return *Map().GridView();
    }
    Vosk::Gates::Runtime::GateModel* Model(GateType type) const {
        for (auto* model : Gates().Settings()->Models()) {
            if (model->Type() == type) return model;
        }
        return nullptr;
    }

    void Touch(std::function<void()> touch) {
        backend.Touch(std::move(touch));
        game->RunFrame();
    }

    // Bought, carried from the bottom of the screen and let go over the cell.
    void PlacePlayerGate(GateType type, const GridCell& cell) {
        Gates().BuyGate(Model(type));
        const glm::vec2 finger =
            glm::vec2(Camera::Main()->WorldToScreenPoint(cell.Position())) - Gates().Settings()->GateDragScreenOffset();
        Touch([] { Vosk::Engine::Input::Press({270.0f, 40.0f}); });
        Touch([finger] { Vosk::Engine::Input::Move(finger); });
        Touch([finger] { Vosk::Engine::Input::Release(finger); });
    }

    void PlaceEnemyGate(GateType type, int row, int first) {
        std::vector<GridCell*> cells;
        auto& rowCells = Grid().EnemyRows()[static_cast<std::size_t>(row)]->GridCells();
        for (int i = 0; i < Model(type)->Size(); ++i) cells.push_back(&rowCells[static_cast<std::size_t>(first + i)]);
        Gates().SpawnEnemyGate(Model(type), cells);
    }

    GridCell& PlayerCell(int row, int index) const {
        return Grid().PlayerRows()[static_cast<std::size_t>(row)]->GridCells()[static_cast<std::size_t>(index)];
    }
};

// The label colour of the shipped looks, a deep navy that stands out on both halves of the lane.
bool Ink(const glm::ivec4& p) { return p.x < 50 && p.y < 55 && p.z < 90; }

// Ink pixels in a box of the label's size around where the camera sees it.
int LabelPixels(const Frame& frame, const Gate& gate) {
    const auto* text = gate.View()->GetParts().modifierValueText;
    const glm::vec3 seen = Camera::Main()->WorldToScreenPoint(text->transform().Position());
    int count = 0;
    for (int y = static_cast<int>(seen.y) - 12; y <= static_cast<int>(seen.y) + 12; ++y) {
        for (int x = static_cast<int>(seen.x) - 24; x <= static_cast<int>(seen.x) + 24; ++x) {
            if (x >= 0 && y >= 0 && x < frame.width && y < frame.height && Ink(frame.At(x, y))) ++count;
        }
    }
    return count;
}

}  // namespace

// One gate of each type on each side of a running fight; every label shows in ink over its
// gate. The picture is kept as fight_gates.png beside the test for a person to look at.
TEST(GateRender, EveryGatesLabelIsReadableOnBothSides) {
    GateFightWindow w;
    ASSERT_TRUE(w.Ready());
    w.game->RunFrame();
    w.Touch([] {});
    Vosk::CheatConsole::Runtime::CheatConsole::ExecuteCommand("allFree");
    w.PlacePlayerGate(GateType::MULTIPLY, w.PlayerCell(0, 1));
    w.PlacePlayerGate(GateType::SPEED, w.PlayerCell(1, 6));
    w.PlacePlayerGate(GateType::EVOLVE, w.PlayerCell(2, 2));
    w.PlacePlayerGate(GateType::HEALTH, w.PlayerCell(3, 7));
    w.PlacePlayerGate(GateType::FLOW, w.PlayerCell(0, 5));
    w.PlaceEnemyGate(GateType::MULTIPLY, 0, 5);
    w.PlaceEnemyGate(GateType::SPEED, 1, 3);
    w.PlaceEnemyGate(GateType::EVOLVE, 2, 4);
    w.PlaceEnemyGate(GateType::HEALTH, 3, 0);
    w.PlaceEnemyGate(GateType::FLOW, 0, 1);
    ASSERT_EQ(w.Gates().All().size(), 10u);
    for (int i = 0; i < 120; ++i) w.game->RunFrame();

    const Frame frame = w.Picture("fight_gates.png");
    for (const Gate* gate : w.Gates().All()) {
        EXPECT_GT(LabelPixels(frame, *gate), 40)
            << gate->View()->GetParts().modifierValueText->text << (gate->IsPlayerGate() ? " (player)" : " (opponent)");
    }
}
