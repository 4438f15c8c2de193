#pragma once
#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "BattleBench.h"
#include "features/Gates/GateModel.h"
#include "features/Gates/GridCell.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "features/Map/MapView.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/Gates/GateService.h"
#include "services/Gates/GateServiceSettings.h"
#include "services/Map/MapService.h"
#include "vfx/VfxView.h"
#include "vfx/VfxViewParams.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/FrameLoop.h"
#include "vosk/engine/Input.h"

namespace Vosk::Bench {

// Gates on the benchmark's lane: the player's bought and carried onto the grid with the
// finger, the opponent's placed as the computer opponent places them.
struct GateBench {
    static constexpr int GATES_PER_SIDE = 8;
    // Beside the lane, where the warm-up's units touch nothing.
    static constexpr glm::vec3 WARM_UP_SPOT{30.0f, 0.0f, 0.0f};

    explicit GateBench(BenchGame& bench)
        : bench(bench),
          gates(dynamic_cast<Services::Runtime::GateService&>(*bench.game->Installer().GateService())) {}

    // Views of every tier of both sides, made and put back in their pools before the gates go
    // down, so that the evolve gates' peaks of high tiers find views waiting. The units never
    // join the field, so no effect or event follows them. Every pooled view costs the scene's
    // walk each frame, so only as many as the fight needs: `firstTier` of the cannons' tier,
    // `higherTiers` of each other.
    void WarmUnitViews(int firstTier, int higherTiers) {
        const auto& tiers = *bench.service->Settings()->UnitSettings();
        std::vector<Units::Runtime::Unit*> made;
        for (const auto* row : {&tiers.Tiers(), &tiers.EnemyTiers()}) {
            for (std::size_t tier = 0; tier < row->size(); ++tier) {
                const int count = tier == 0 ? firstTier : higherTiers;
                for (int i = 0; i < count; ++i) made.push_back(Units::Runtime::Unit::Create((*row)[tier], WARM_UP_SPOT, {}));
            }
        }
        for (Units::Runtime::Unit* unit : made) unit->Destroy();
    }

    // Every effect pool the fight has used so far, doubled: the gates' effects come in bursts
    // (copies, rank-ups, heals), and a pool grows only at a new peak.
    void WarmEffects() {
        _effectPools = Vfx::Runtime::VfxView::Pools();
        for (const Vfx::Runtime::VfxView::PoolInfo& pool : _effectPools) {
            Vfx::Runtime::VfxViewParams params;
            params.Template = pool.templateName;
            params.TargetPosition = WARM_UP_SPOT;
            params.DurationOption = Vfx::Runtime::VfxDurationOption::FIXED_DURATION;
            params.Duration = 0.0f;
            for (int i = 0; i < pool.idle + pool.created; ++i) Vfx::Runtime::VfxView::Create(params);
        }
        // A second's frames see every one of them end and queue up idle.
        for (int i = 0; i < 60; ++i) bench.game->RunFrame();
    }

    // Eight gates of every type per side, two or three to a row, spread across the lane.
    void PlaceGates() {
        constexpr std::array<Gates::Runtime::GateType, GATES_PER_SIDE> types{
            Gates::Runtime::GateType::MULTIPLY, Gates::Runtime::GateType::SPEED, Gates::Runtime::GateType::EVOLVE,
            Gates::Runtime::GateType::HEALTH,   Gates::Runtime::GateType::FLOW,  Gates::Runtime::GateType::SPEED,
            Gates::Runtime::GateType::HEALTH,   Gates::Runtime::GateType::EVOLVE};
        constexpr std::array<int, GATES_PER_SIDE> rows{0, 0, 1, 1, 2, 2, 3, 3};
        constexpr std::array<int, GATES_PER_SIDE> firstCells{0, 5, 0, 5, 1, 6, 2, 5};
        // The opponent builds none of its own, so its side holds exactly these.
        bench.game->Installer().EnemyAiService()->HandleTutorialStarted();
        bench.game->Installer().CardService()->SetFlowValue(1e9f);
        const Gates::Runtime::GridView& grid = Grid();
        for (std::size_t i = 0; i < types.size(); ++i) {
            Gates::Runtime::GateModel* model = Model(types[i]);
            PlacePlayerGate(model, Cell(grid.PlayerRows(), rows[i], firstCells[i] + model->Size() - 1));
            std::vector<Gates::Runtime::GridCell*> cells;
            for (int k = 0; k < model->Size(); ++k) cells.push_back(&Cell(grid.EnemyRows(), rows[i], firstCells[i] + k));
            gates.SpawnEnemyGate(model, cells);
        }
    }

    // The finger reaches the game where the frame takes its input; the benchmark plays no
    // scenario, so it may have that step to itself.
    void PlacePlayerGate(Gates::Runtime::GateModel* model, const Gates::Runtime::GridCell& cell) {
        gates.BuyGate(model);
        const glm::vec2 finger = glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(cell.Position())) -
                                 gates.Settings()->GateDragScreenOffset();
        Touch([finger] { Engine::Input::Press(finger); });
        Touch([finger] { Engine::Input::Release(finger); });
        Engine::FrameLoop::SetInputHook(nullptr);
    }

    Gates::Runtime::GateModel* Model(Gates::Runtime::GateType type) const {
        for (Gates::Runtime::GateModel* model : gates.Settings()->Models()) {
            if (model->Type() == type) return model;
        }
        return nullptr;
    }

    static Gates::Runtime::GridCell& Cell(const std::vector<Gates::Runtime::GridRowView*>& rows, int row, int index) {
        return rows[static_cast<std::size_t>(row)]->GridCells()[static_cast<std::size_t>(index)];
    }

    std::int64_t UnitsChanged() const {
        std::int64_t total = 0;
        for (int type = 0; type < static_cast<int>(Services::Runtime::GateService::GATE_TYPE_COUNT); ++type)
            total += gates.UnitsChanged(static_cast<Gates::Runtime::GateType>(type));
        return total;
    }

    // The grid of the map loaded now; every fight brings a new one.
    Gates::Runtime::GridView& Grid() const {
        return *dynamic_cast<Services::Runtime::MapService&>(*bench.game->Installer().MapService()).MapView()->GridView();
    }

    BenchGame& bench;
    Services::Runtime::GateService& gates;

private:
    // The effects keep the template names they were made with.
    std::vector<Vfx::Runtime::VfxView::PoolInfo> _effectPools;

    void Touch(std::function<void()> touch) {
        Engine::FrameLoop::SetInputHook(std::move(touch));
        bench.game->RunFrame();
    }
};

}  // namespace Vosk::Bench
