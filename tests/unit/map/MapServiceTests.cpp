/*
 * Runs the real map service against configuration records written to a temporary folder and
 * neighbours that log each call. The fixture writes and loads the records, injects the neighbours
 * by position and finally lets the recorder see the service. From then on a load produces a list
 * of strings that shows the order of the calls and whether each part handed over belongs to the
 * map the service currently holds. The tests also cover what depends on the loaded map: grid
 * boundaries, player cells, a template that fails and the wall percentage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config/ConfigDatabase.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/GridCell.h"
#include "features/Gates/GridView.h"
#include "features/Map/MapView.h"
#include "features/Map/WallView.h"
#include "installers/ConfigTypes.h"
#include "services/Arenas/MockArenaService.h"
#include "services/Cards/MockCardService.h"
#include "services/EnemyAI/MockEnemyAiService.h"
#include "services/Gates/MockGateService.h"
#include "services/Magic/MockMagicService.h"
#include "services/Map/MapService.h"
#include "services/Tutorials/MockTutorialService.h"
#include "services/Unit/MockUnitService.h"
#include "services/Vfx/MockVfxService.h"
#include "support/TestSupport.h"
#include "vosk/engine/Files.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"
#include "vosk/engine/TextRenderer.h"

using namespace Vosk::Services::Runtime;
using Vosk::Maps::Runtime::WallView;

namespace {

using Calls = std::vector<std::string>;

// Null objects that write down what the map service asks of them, with what.
// The map is looked up when a neighbour is called: the service hands out the map it is loading.
struct Recorder {
    Calls calls;
    // Null until the fixture has finished injecting. Map() dereferences it, so a neighbour that
    // asks for the map must not be called before that.
    const MapService* service = nullptr;
    Vosk::Maps::Runtime::MapView* Map() const { return service->MapView(); }
    // Compares identity, not content: a part of an earlier map with the same layout still gives
    // "WRONG".
    static std::string Same(const void* given, const void* expected) { return given == expected ? "ok" : "WRONG"; }
};

// Init receives nothing from the map, so only the fact and the place of the call are logged.
struct Card : MockCardService {
    Recorder* r;
    explicit Card(Recorder* r) : r(r) {}
    void Init() override { r->calls.push_back("card Init"); }
};
struct Enemy : MockEnemyAiService {
    Recorder* r;
    explicit Enemy(Recorder* r) : r(r) {}
    void HandleMapLoaded(Vosk::Gates::Runtime::GridView* g) override {
        r->calls.push_back("enemy HandleMapLoaded " + r->Same(g, r->Map()->GridView()));
    }
};
struct Gate : MockGateService {
    Recorder* r;
    explicit Gate(Recorder* r) : r(r) {}
    void InitGrid(Vosk::Gates::Runtime::GridView* g, Vosk::Maps::Runtime::HighlightedGroundView* h) override {
        r->calls.push_back("gate InitGrid " + r->Same(g, r->Map()->GridView()) + " " +
                           r->Same(h, r->Map()->HighlightedGroundView()));
    }
};
struct Magic : MockMagicService {
    Recorder* r;
    explicit Magic(Recorder* r) : r(r) {}
    void Init(WallView* w, Vosk::Maps::Runtime::HighlightedGroundView* h) override {
        r->calls.push_back("magic Init " + r->Same(w, r->Map()->WallView()) + " " +
                           r->Same(h, r->Map()->HighlightedGroundView()));
    }
};
struct Tutorial : MockTutorialService {
    Recorder* r;
    explicit Tutorial(Recorder* r) : r(r) {}
    void Init(Vosk::Maps::Runtime::HighlightedGroundView* h) override {
        r->calls.push_back("tutorial Init " + r->Same(h, r->Map()->HighlightedGroundView()));
    }
};
struct Units : MockUnitService {
    Recorder* r;
    explicit Units(Recorder* r) : r(r) {}
    // The two spawners are left unnamed and unchecked; only the wall is compared with the loaded
    // map's.
    void InitSpawners(Vosk::Units::Runtime::UnitSpawnerView*, Vosk::Units::Runtime::UnitSpawnerView*,
                      WallView* w) override {
        r->calls.push_back("unit InitSpawners " + r->Same(w, r->Map()->WallView()));
    }
};
struct Vfx : MockVfxService {
    Recorder* r;
    explicit Vfx(Recorder* r) : r(r) {}
    void Init(WallView* w) override { r->calls.push_back("vfx Init " + r->Same(w, r->Map()->WallView())); }
};

// Two rows of two cells per side. The rows nearest the middle are z -6 for the player and z 5 for
// the enemy, and the boundary test relies on these two numbers.
constexpr const char* LAYOUT = R"({"$type": "MapLayout", "_playerRowsZ": [-9, -6], "_enemyRowsZ": [8, 5],
                                   "_cellsX": [-1, 1]})";

// A map service on records written to a temporary folder, with recording neighbours.
struct ServiceFixture {
    ServiceFixture() {
        // The settings record refers to the other records by file name, so a name here must match
        // the name given to Write below.
        Write("CFG_MapServiceSettings", R"({"$type": "MapServiceSettings", "_models": ["CFG_MAP_T"],
            "_mapSettings": "CFG_MapSettings", "_mapViewSettings": "CFG_MapViewSettings",
            "_wallViewSettings": "CFG_WallViewSettings",
            "_highlightedGroundViewSettings": "CFG_HighlightedGroundViewSettings"})");
        Write("CFG_MAP_T", R"({"$type": "MapModel", "_id": 0, "_template": "PFB_UnitTestMap",
                               "_layout": "CFG_MapLayout_T"})");
        Write("CFG_MapLayout_T", LAYOUT);
        Write("CFG_MapSettings", R"({"$type": "MapSettings"})");
        Write("CFG_MapViewSettings", R"({"$type": "MapViewSettings"})");
        Write("CFG_WallViewSettings", R"({"$type": "WallViewSettings"})");
        Write("CFG_HighlightedGroundViewSettings", R"({"$type": "HighlightedGroundViewSettings"})");
        // The records name their type in "$type", so the types are registered before the folder is
        // loaded.
        Vosk::Installers::Runtime::RegisterConfigTypes(database);
        database.Load(dir.Path());
        Vosk::Engine::Files::SetPersistentDataPath(dir.Path());
        Vosk::Core::Runtime::VoskRoutineRunner::Init();

        Vosk::Core::Runtime::InjectedFields fields;
        service.DeclareInjectedFields(fields);
        // The pointers lose their type here, so each mock is first cast to the interface the field
        // expects; with a base class at another address, a direct conversion to void* could point
        // to the wrong subobject. The order must be the one in which MapService declares its
        // fields.
        const std::vector<void*> values = {static_cast<IArenaService*>(&arena), static_cast<ICardService*>(&card),
                                           static_cast<IEnemyAiService*>(&enemy), static_cast<IGateService*>(&gate),
                                           static_cast<IMagicService*>(&magic),
                                           static_cast<ITutorialService*>(&tutorial),
                                           static_cast<IUnitService*>(&units), static_cast<IVfxService*>(&vfx),
                                           &database.Get<MapServiceSettings>("CFG_MapServiceSettings")};
        // Fields and values are paired by index alone. A field added to the service needs its
        // value at the same place in the list, or every later one shifts.
        for (std::size_t i = 0; i < values.size(); ++i) fields.Fields()[i].setRaw(values[i]);
        // Called only after all the fields are set, as the service may use them from here on.
        service.HandleDependenciesInjected();
        recorder.service = &service;
    }

    void Write(const std::string& name, const std::string& json) const {
        Vosk::Tests::WriteFile(dir.File(name + ".json"), json);
    }

    // Declared first and therefore destroyed last, after everything that was set up from the
    // folder.
    Vosk::Tests::TempDir dir;
    Vosk::Engine::Scene scene;
    Vosk::Core::Runtime::ConfigDatabase database;
    // Stands before the neighbours because each of them keeps its address.
    Recorder recorder;
    MockArenaService arena;
    Card card{&recorder};
    Enemy enemy{&recorder};
    Gate gate{&recorder};
    Magic magic{&recorder};
    Tutorial tutorial{&recorder};
    Units units{&recorder};
    Vfx vfx{&recorder};
    // Declared last, so it is destroyed before the neighbours and the database it points to.
    MapService service;
};

}  // namespace

TEST(MapService, LoadingAMapHandsItsPartsToTheServicesInOrder) {
    ServiceFixture f;
    f.service.Run();
    // Comparing the whole list fixes the order and the number of calls as well as their arguments:
    // a missing, repeated or swapped call fails just like a wrong part.
    const Calls expected = {"card Init",       "enemy HandleMapLoaded ok", "gate InitGrid ok ok", "magic Init ok ok",
                            "tutorial Init ok", "unit InitSpawners ok",     "vfx Init ok"};
    EXPECT_EQ(f.recorder.calls, expected);

    f.recorder.calls.clear();
    // Loads again without unloading first. The recorder compares with the map held now, so a part
    // kept from the first load would show up as "WRONG".
    f.service.LoadMap();
    EXPECT_EQ(f.recorder.calls, expected) << "every fight's map is handed out afresh";
}

TEST(MapService, TheGridBoundariesAndThePlayerCellsFollowTheLoadedMap) {
    ServiceFixture f;
    f.service.Run();
    ASSERT_EQ(f.service.PlayerGridCells().size(), 4u);
    // With two cells in each group, index 2 is the first cell of the second group, hence 1_0: the
    // first number in the name changes more slowly than the second.
    EXPECT_EQ(f.service.PlayerGridCells()[2]->Transform()->gameObject().Name(), "PlayerCell_1_0");
    // The boundary is the front row's own z and belongs to the area: -6 is inside and -5.9 is
    // already out, with no allowance for the size of a cell.
    EXPECT_TRUE(f.service.IsPositionInGridArea({0, 0, -6}));
    EXPECT_FALSE(f.service.IsPositionInGridArea({0, 0, -5.9f}));
    // Passing false asks about the enemy's side, where the area begins at z 5 and runs away from
    // the middle.
    EXPECT_TRUE(f.service.IsPositionInGridArea({0, 0, 5}, false));
    EXPECT_FALSE(f.service.IsPositionInGridArea({0, 0, 4.9f}, false));
}

TEST(MapService, AMapWhoseTemplateIsMissingIsReportedAndLeavesNoStaleCells) {
    ServiceFixture f;
    f.service.Run();
    // Makes sure there are cells to go stale; otherwise the later check for an empty list would
    // prove nothing.
    ASSERT_FALSE(f.service.PlayerGridCells().empty());
    // Registering under the same name replaces the builder, and the object it now returns carries
    // no MapView.
    Vosk::Engine::Templates::Register("PFB_UnitTestMap", [](Vosk::Engine::Scene& scene) {
        return scene.CreateGameObject("NotAMap");
    });
    f.recorder.calls.clear();
    f.service.LoadMap();
    EXPECT_EQ(f.service.MapView(), nullptr);
    EXPECT_TRUE(f.service.PlayerGridCells().empty());
    // Not even the card service is called, although its Init takes nothing from the map: the
    // failure is noticed before the first neighbour.
    EXPECT_TRUE(f.recorder.calls.empty());
    // Asserted so that back() is never called on an empty log.
    ASSERT_FALSE(Vosk::Engine::Log::Lines().empty());
    EXPECT_EQ(Vosk::Engine::Log::Lines().back().text, "Map PFB_UnitTestMap could not be loaded");
}

TEST(MapService, WallMovesShowAsPercentagesOnTheLoadedMapOnly) {
    ServiceFixture f;
    f.service.Run();
    // Sends the wall's move the way the unit service would. 0.375 is 37.5 percent, which is shown
    // as 38.
    f.units.OnWallMoved()(f.service.MapView()->WallView(), 0.375f);
    const auto* text = f.service.MapView()->transform().Find("EvalPlayerText")->gameObject()
                           .GetComponent<Vosk::Engine::TextRenderer>();
    EXPECT_EQ(text->text, "38");
    f.service.UnloadMap();
    // There is no map to write to any more; the test passes when the call simply returns.
    f.units.OnWallMoved()(nullptr, 0.9f);
}
