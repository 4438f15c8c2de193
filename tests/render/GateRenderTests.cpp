#include <gtest/gtest.h>

#include <algorithm>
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
#include "vosk/engine/Scene.h"
#include "vosk/engine/SdlBackend.h"
#include "vosk/engine/TextRenderer.h"
#include "vosk/engine/Transform.h"
#include "vosk/engine/ui/FontMetrics.h"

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

    struct Placement {
        bool player;
        GateType type;
        int row;
        int cell;  // the first, for a gate of more cells
    };
    // Every gate free and placed, then two seconds for them to grow in.
    void PlaceAll(const std::vector<Placement>& placements) {
        game->RunFrame();
        Touch([] {});
        Vosk::CheatConsole::Runtime::CheatConsole::ExecuteCommand("allFree");
        for (const Placement& p : placements) {
            if (p.player) {
                PlacePlayerGate(p.type, PlayerCell(p.row, p.cell));
            } else {
                PlaceEnemyGate(p.type, p.row, p.cell);
            }
        }
        for (int i = 0; i < 120; ++i) game->RunFrame();
    }
};

// Where the label's digits stand on the screen: (left, bottom, right, top). The label turns
// to face the camera; digits are about 0.73 em tall in the game's font.
glm::vec4 LabelBox(const Gate& gate) {
    const auto& text = *gate.View()->GetParts().modifierValueText;
    const float em = text.fontSize * text.transform().LossyScale().x;
    const glm::vec3 halfWidth =
        Camera::Main()->transform().Right() * (Vosk::Engine::UI::FontMetrics::LineWidth(text.text, em) * 0.5f);
    const glm::vec3 halfHeight = Camera::Main()->transform().Up() * (em * 0.73f * 0.5f);
    const glm::vec3 centre = text.transform().Position();
    const glm::vec3 low = Camera::Main()->WorldToScreenPoint(centre - halfWidth - halfHeight);
    const glm::vec3 high = Camera::Main()->WorldToScreenPoint(centre + halfWidth + halfHeight);
    return {low.x, low.y, high.x, high.y};
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

// Pixels of the label's box that the label itself changes: the same scene drawn again
// without it, no time passing in between, so neither a neighbour's label nor a unit counts.
int LabelPixels(Vosk::Engine::SdlBackend& backend, const Frame& frame, const Gate& gate) {
    auto& text = *gate.View()->GetParts().modifierValueText;
    const std::string label = std::exchange(text.text, "");
    backend.Render(Vosk::Engine::Scene::Current());
    Frame without;
    EXPECT_TRUE(backend.ReadFrame(without.rgba, without.width, without.height));
    text.text = label;
    const glm::vec4 box = LabelBox(gate);
    int count = 0;
    const int left = std::max(0, static_cast<int>(box.x) - 1);
    const int right = std::min(frame.width - 1, static_cast<int>(box.z) + 1);
    const int bottom = std::max(0, static_cast<int>(box.y) - 1);
    const int top = std::min(frame.height - 1, static_cast<int>(box.w) + 1);
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const glm::ivec4 d = glm::abs(frame.At(x, y) - without.At(x, y));
            if (std::max({d.x, d.y, d.z}) > 40) ++count;
        }
    }
    return count;
}

}  // namespace

// One gate of each type on each side of a running fight; every label shows over its gate.
// The picture is kept as fight_gates.png beside the test for a person to look at.
TEST(GateRender, EveryGatesLabelIsReadableOnBothSides) {
    GateFightWindow w;
    ASSERT_TRUE(w.Ready());
    w.PlaceAll({{true, GateType::MULTIPLY, 0, 1},
                {true, GateType::SPEED, 1, 6},
                {true, GateType::EVOLVE, 2, 2},
                {true, GateType::HEALTH, 3, 7},
                {true, GateType::FLOW, 0, 5},
                {false, GateType::MULTIPLY, 0, 5},
                {false, GateType::SPEED, 1, 3},
                {false, GateType::EVOLVE, 2, 4},
                {false, GateType::HEALTH, 3, 0},
                {false, GateType::FLOW, 0, 1}});
    ASSERT_EQ(w.Gates().All().size(), 10u);

    const Frame frame = w.Picture("fight_gates.png");
    for (const Gate* gate : w.Gates().All()) {
        EXPECT_GT(LabelPixels(w.backend, frame, *gate), 40)
            << gate->View()->GetParts().modifierValueText->text << (gate->IsPlayerGate() ? " (player)" : " (opponent)");
    }
}

// One-cell gates side by side and one behind the other, on both sides: every label stands
// clear of its neighbours'. The picture is kept as fight_gate_neighbours.png.
TEST(GateRender, TheLabelsOfGatesInNeighbouringCellsStayApartOnBothSides) {
    GateFightWindow w;
    ASSERT_TRUE(w.Ready());
    w.PlaceAll({{true, GateType::SPEED, 3, 3},
                {true, GateType::FLOW, 3, 4},
                {true, GateType::SPEED, 2, 4},
                {false, GateType::SPEED, 3, 3},
                {false, GateType::FLOW, 3, 4},
                {false, GateType::SPEED, 2, 4}});
    const auto& gates = w.Gates().All();
    ASSERT_EQ(gates.size(), 6u);

    const Frame frame = w.Picture("fight_gate_neighbours.png");
    for (std::size_t i = 0; i < gates.size(); ++i) {
        EXPECT_GT(LabelPixels(w.backend, frame, *gates[i]), 40) << "gate " << i << " shows its label";
        for (std::size_t j = i + 1; j < gates.size(); ++j) {
            EXPECT_FALSE(Overlap(LabelBox(*gates[i]), LabelBox(*gates[j]))) << "gates " << i << " and " << j;
        }
    }
}
