/*
 * Runs the real opponent service on a real grid, config database and routine runner, with fakes
 * for the five services it depends on. The fakes answer from public fields and log their calls in
 * others, so a test steers the opponent and then reads what it did. Start() writes the records to
 * a temporary folder, loads them, injects the fakes and reports a loaded map; after that Frame()
 * moves the fight on. Changes to the records therefore have to come before Start(), while the
 * fields of the fakes can be changed at any point.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "core/Config/ConfigDatabase.h"
#include "core/DependencyInjection/InjectedFields.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Arenas/Arena.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GateView.h"
#include "features/Gates/GateViewSettings.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "installers/ConfigTypes.h"
#include "services/Arenas/MockArenaService.h"
#include "services/Cards/MockCardService.h"
#include "services/EnemyAI/EnemyAiService.h"
#include "services/GameTimer/MockGameTimerService.h"
#include "services/Gates/MockGateService.h"
#include "services/Unit/MockUnitService.h"
#include "support/RecordFromJson.h"
#include "support/TestSupport.h"
#include "unit/map/MapFixture.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Time.h"

namespace Vosk::Tests::EnemyAi {

using CardModel = Cards::Runtime::CardModel;
using Window = std::vector<Gates::Runtime::GridCell*>;

// Empty until Start() fills it, because the arena is built on a model that exists only once the
// records are loaded.
struct FakeArenaService : Services::Runtime::MockArenaService {
    std::unique_ptr<Arenas::Runtime::Arena> arena;
    Arenas::Runtime::Arena* CurrentArena() const override { return arena.get(); }
};

// Draws the cards the test lines up, then the first card of the deck, and keeps every deck it was given.
struct FakeCardService : Services::Runtime::MockCardService {
    std::vector<std::vector<CardModel*>> decks;
    std::vector<CardModel*> lineUp;
    CardModel* GetWeightedRandomCardModel(const std::vector<CardModel*>& deck,
                                          const std::vector<CardModel*>& currentRoll) override {
        // Logged before the card is chosen, so a draw served from the line-up shows up here too. A
        // lined-up card need not belong to the deck.
        decks.push_back(deck);
        EXPECT_TRUE(currentRoll.empty()) << "the opponent draws with an empty hand";
        if (!lineUp.empty()) {
            CardModel* card = lineUp.front();
            lineUp.erase(lineUp.begin());
            return card;
        }
        // Null tells the caller that an empty deck has nothing to draw.
        return deck.empty() ? nullptr : deck.front();
    }
};

// Finds free windows as the gate service does (every run of `size` cells of a row none of which
// is taken), or none when the test says the grid is full, and makes real gates on the lane.
struct FakeGateService : Services::Runtime::MockGateService {
    // Makes each search come back empty whatever the cells say; the asked size is logged all the
    // same.
    bool full = false;
    std::vector<int> askedSizes;
    std::vector<std::pair<Gates::Runtime::GateModel*, Window>> spawned;
    // Owns the gates for as long as the fixture lives. The service and the tests hold plain
    // pointers, which stay valid even after a gate is destroyed in the game's sense or dropped by
    // the service.
    std::vector<std::unique_ptr<Gates::Runtime::Gate>> made;

    void GetAvailableCellsForGate(int size, const std::vector<Gates::Runtime::GridRowView*>& rows,
                                  std::vector<Services::Runtime::GridWindow>& windows) override {
        askedSizes.push_back(size);
        // The caller's list may still hold the windows of an earlier search, so it is emptied even
        // when the grid is full.
        windows.clear();
        if (full) return;
        for (Gates::Runtime::GridRowView* row : rows) {
            auto& cells = row->GridCells();
            // Adding the size to the start, instead of subtracting it from the cell count, keeps
            // the unsigned arithmetic from wrapping when the gate is longer than the row. A row of
            // eight cells and a size of 2 give starts 0 to 6, so seven windows.
            for (std::size_t start = 0; start + static_cast<std::size_t>(size) <= cells.size(); ++start) {
                const Services::Runtime::GridWindow window(&cells[start], static_cast<std::size_t>(size));
                if (std::none_of(window.begin(), window.end(), [](auto& cell) { return cell.IsTaken(); })) {
                    windows.push_back(window);
                }
            }
        }
    }
    Gates::Runtime::Gate* SpawnEnemyGate(Gates::Runtime::GateModel* model, const Window& cells) override {
        spawned.emplace_back(model, cells);
        auto* view = Engine::Scene::Current().CreateGameObject("EnemyGate")->AddComponent<Gates::Runtime::GateView>();
        made.push_back(std::make_unique<Gates::Runtime::Gate>(view, model, false));
        // Assigning the cells is what makes them count as taken, so later searches pass over the
        // windows this gate overlaps.
        made.back()->AssignCells(cells);
        made.back()->SetPosition(GetAveragePosition(cells));
        return made.back().get();
    }
    // The mean of the cell positions: cells at x -7 and -5 put the gate at x -6. The window must
    // hold at least one cell, since the sum is divided by its length.
    glm::vec3 GetAveragePosition(const Window& cells) override {
        glm::vec3 sum(0.0f);
        for (auto* cell : cells) sum += cell->Position();
        return sum / static_cast<float>(cells.size());
    }
};

struct FakeUnitService : Services::Runtime::MockUnitService {
    // The origin is the answer for "no crowd found", so a test that wants a meteor to fall has to
    // set another point.
    glm::vec3 meteorPoint{0.0f};
    // The number of units asked for, then the squared range.
    std::vector<std::pair<int, float>> meteorQueries;
    struct SpeedUp {
        float duration, multiplier;
        bool isPlayerPerforming;
    };
    std::vector<SpeedUp> speedUps;
    glm::vec3 FindPointWithNPlayerUnits(int numberOfUnits, float sqrRange) override {
        meteorQueries.emplace_back(numberOfUnits, sqrRange);
        return meteorPoint;
    }
    void SpeedUpUnitSpawner(float duration, float multiplier, bool isPlayerPerforming) override {
        speedUps.push_back({duration, multiplier, isPlayerPerforming});
    }
};

struct FakeGameTimerService : Services::Runtime::MockGameTimerService {
    float enemyMultiplier = 1.0f;
    float EnemyGameTimerMultiplier() const override { return enemyMultiplier; }
};

// The opponent on records written by the test, with fakes around it. Records() holds a gate,
// a magic, a character, an arena and the settings; a test changes what it needs before Start().
class EnemyAiFixture {
public:
    // Two rows of eight cells on the opponent's side.
    static constexpr const char* LAYOUT = R"({
      "_laneLength": 28, "_laneWidth": 16, "_wallPosition": [0, 1, 0], "_wallSize": [16, 2, 1],
      "_finishLineZ": 10.5, "_finishLineDepth": 0.2,
      "_playerRowsZ": [-9, -7], "_enemyRowsZ": [9, 7], "_cellsX": [-7, -5, -3, -1, 1, 3, 5, 7],
      "_environments": [{"_name": "A"}]
    })";

    // Fills in a complete, valid set of records, so a test only overrides the values it is about.
    // The view settings go to GateView as a class, before SpawnEnemyGate adds the first view.
    EnemyAiFixture() {
        ReadRecord(gateViewSettings, "{}");
        Gates::Runtime::GateView::InitStatic(&gateViewSettings, nullptr);
        Record("CFG_GATE_M", Gate(0, 4, "MULTIPLY", 2));
        Record("CFG_GATE_S", Gate(1, 3, "SPEED", 1));
        Record("CFG_MGC_H", {{"$type", "MagicModel"}, {"_id", 10}, {"_magicEffect", "CFG_MGC_H_Effect"}});
        Record("CFG_MGC_H_Effect", {{"$type", "HealMagicEffect"}, {"_price", 2}, {"_numberOfUnits", 1}});
        Record("CFG_EnemyAiCharacterModel_A", {{"$type", "EnemyAiCharacterModel"},
                                               {"_name", "A"},
                                               {"_cardModels", {"CFG_GATE_M", "CFG_GATE_S"}}});
        Record("CFG_ArenaModel_T", {{"$type", "ArenaModel"},
                                    {"_maxEnemyFlow", 10.0},
                                    {"_enemyFlowSpeedMultiplier", 1.0},
                                    {"_enemyAiReactionCases", nlohmann::json::array()}});
        // Equal ends of the move-time range take the chance out of the wait: a draw from [5, 5] is
        // 5 s. Starting at 0 flow and gaining 1 per second, the opponent cannot pay for a card on
        // its first frames.
        Record("CFG_EnemyAiServiceSettings", {{"$type", "EnemyAiServiceSettings"},
                                              {"_enemyAiCharacterModels", {"CFG_EnemyAiCharacterModel_A"}},
                                              {"_initialFlow", 0.0},
                                              {"_flowRegenerationPerSecond", 1.0},
                                              {"_minMaxMoveGateTime", {5.0, 5.0}},
                                              {"_moveMultiplierGateWeight", 0.7},
                                              {"_tryUseCardTime", 1.0},
                                              {"_minUnitsForMeteor", 3},
                                              {"_maxFailsToUseCard", 2}});
    }

    static nlohmann::json Gate(int id, int price, const std::string& type, int size) {
        return {{"$type", "GateModel"}, {"_id", id},     {"_price", price}, {"_isGate", true},
                {"_type", type},        {"_size", size}, {"_rollWeight", 1.0}};
    }

    // Adds a record or replaces the one of that name. The name becomes the file name and is what
    // other records and Get() refer to.
    void Record(const std::string& name, nlohmann::json record) { records[name] = std::move(record); }

    // Loads the records, injects the service as the composition root would and loads a map.
    void Start() {
        // One file per record. A record that is refused makes the load below throw, so Start() may
        // end with a ConfigError.
        for (const auto& [name, record] : records.items()) WriteFile(config.File(name + ".json"), record.dump());
        Installers::Runtime::RegisterConfigTypes(database);
        database.Load(config.Path());
        Core::Runtime::VoskRoutineRunner::Init();
        arena.arena = std::make_unique<Arenas::Runtime::Arena>(&database.Get<Arenas::Runtime::ArenaModel>("CFG_ArenaModel_T"));
        // The service declares its fields as untyped slots, and the values are matched to them by
        // position alone. The list must follow the order in which the service declares them; a
        // swapped pair would still compile.
        Core::Runtime::InjectedFields fields;
        service.DeclareInjectedFields(fields);
        // Each fake is cast to its interface before it becomes a void pointer, since a base class
        // may sit at another address than the whole object and the void pointer can no longer be
        // adjusted.
        const std::vector<void*> values = {
            static_cast<Services::Runtime::IArenaService*>(&arena), static_cast<Services::Runtime::ICardService*>(&cards),
            static_cast<Services::Runtime::IGateService*>(&gates),
            static_cast<Services::Runtime::IGameTimerService*>(&timer),
            static_cast<Services::Runtime::IUnitService*>(&units),
            &database.Get<Services::Runtime::EnemyAiServiceSettings>("CFG_EnemyAiServiceSettings")};
        for (std::size_t i = 0; i < values.size(); ++i) fields.Fields()[i].setRaw(values[i]);
        // The dependencies have to be in place before the map load, which starts the fight.
        service.HandleDependenciesInjected();
        service.HandleMapLoaded(Grid());
    }

    template <class T>
    T* Get(const std::string& name) {
        return &database.Get<T>(name);
    }

    // One frame: engine time first, then the opponent's tick, then the timers, as the frame loop does.
    void Frame(float dt) {
        Engine::Time::Advance(dt);
        service.Tick(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
        // The timers run after the service, so one that ends in this frame is felt by the
        // service's next tick.
        Core::Runtime::VoskRoutineRunner::Tick(Engine::Time::DeltaTime());
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    Gates::Runtime::GridView* Grid() const { return lane.map->GridView(); }
    // `size` neighbouring cells of one of the opponent's rows.
    Window EnemyWindow(int row, int start, int size) const {
        // Holds pointers to the grid's own cells, so the result can be compared with a gate's
        // cells. Row 0, start 2 and size 2 give the cells at x -3 and -1; start plus size must
        // stay within the eight cells of a row.
        Window window;
        auto& cells = Grid()->EnemyRows()[static_cast<std::size_t>(row)]->GridCells();
        for (int i = start; i < start + size; ++i) window.push_back(&cells[static_cast<std::size_t>(i)]);
        return window;
    }
    // Raises the wall event without a sender. Values above 0.5 mean that the player leads, values
    // below it that the opponent does.
    void WallMoved(float eval) { units.OnWallMoved()(nullptr, eval); }

    // The order of the members matters, as they are destroyed from last to first: the service goes
    // before the fakes it points to, and the arena before the database that holds its model.
    MapFixture lane{LAYOUT};
    Gates::Runtime::GateViewSettings gateViewSettings;
    nlohmann::json records = nlohmann::json::object();
    TempDir config;
    Core::Runtime::ConfigDatabase database;
    FakeArenaService arena;
    FakeCardService cards;
    FakeGateService gates;
    FakeGameTimerService timer;
    FakeUnitService units;
    Services::Runtime::EnemyAiService service;
};

}  // namespace Vosk::Tests::EnemyAi
