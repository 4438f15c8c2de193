/*
 * Fires the events of mocked services and checks which effects VfxService puts into the scene,
 * where, and at what scale. VfxFixture gives each settings field a template of its own, injects
 * the mocks and settings, and only then lets the service take its dependencies and the wall. A
 * test fires an event through a mock and finds the effects with Live, which matches objects by
 * template name. Delayed effects appear only once the routine runner is ticked.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/Config/ConfigDatabase.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "features/Gates/GateModel.h"
#include "features/Magic/MagicModel.h"
#include "features/Map/WallView.h"
#include "installers/ConfigTypes.h"
#include "services/Arenas/MockArenaService.h"
#include "services/Gates/MockGateService.h"
#include "services/Magic/MockMagicService.h"
#include "services/Tutorials/MockTutorialService.h"
#include "services/UI/MockHUDUIService.h"
#include "services/Unit/MockUnitService.h"
#include "services/Vfx/VfxService.h"
#include "support/RecordFromJson.h"
#include "vfx/VfxView.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

using namespace Vosk::Services::Runtime;
using Vosk::Engine::GameObject;
using Vosk::Vfx::Runtime::VfxView;

namespace {

class FirstFightArena : public MockArenaService {
public:
    // On by default; a test clears it to play a later fight.
    bool firstFight = true;
    bool IsFirstFight() const override { return firstFight; }
};

// Every template field names one plain test effect.
GameObject* BuildPlainEffect(Vosk::Engine::Scene& scene, const std::string& name) {
    // The object must bear the template's name, because Live tells effects apart by it.
    GameObject* root = scene.CreateGameObject(name);
    root->AddComponent<VfxView>();
    return root;
}

struct VfxFixture {
    VfxFixture() {
        std::string json = "{";
        for (std::size_t i = 0; i < VfxServiceSettings::TEMPLATE_COUNT; ++i) {
            const std::string name = std::string("FX") + std::to_string(i);
            // name is captured by value, since the loop's own copy is gone by the time the
            // template is built.
            Vosk::Engine::Templates::Register(name, [name](Vosk::Engine::Scene& s) { return BuildPlainEffect(s, name); });
            // Builds one JSON object that gives field 0 the name FX0, field 1 FX1 and so on, with
            // a comma before every entry but the first.
            json += std::string(i ? "," : "") + "\"" + VfxServiceSettings::TEMPLATE_FIELDS[i] + "\": \"" + name + "\"";
        }
        Vosk::Tests::ReadRecord(settings, json + "}");
        Vosk::Core::Runtime::InjectedFields fields;
        service.DeclareInjectedFields(fields);
        // The fields are filled by position, so this list must follow the order in which the
        // service declares them. The casts pass the interface's pointer, whose address may differ
        // from that of the mock.
        fields.Fields()[0].setRaw(static_cast<IArenaService*>(&arena));
        fields.Fields()[1].setRaw(static_cast<IGateService*>(&gate));
        fields.Fields()[2].setRaw(static_cast<IHUDUIService*>(&hud));
        fields.Fields()[3].setRaw(static_cast<IMagicService*>(&magic));
        fields.Fields()[4].setRaw(static_cast<ITutorialService*>(&tutorial));
        fields.Fields()[5].setRaw(static_cast<IUnitService*>(&unit));
        fields.Fields()[6].setRaw(&settings);
        // Must come after all seven fields are set and before Init.
        service.HandleDependenciesInjected();
        wall = scene.CreateGameObject("Wall")->AddComponent<Vosk::Maps::Runtime::WallView>();
        service.Init(wall);
    }

    // The live effects of one template, oldest first.
    std::vector<VfxView*> Live(VfxServiceSettings::Template which) {
        std::vector<VfxView*> live;
        for (VfxView* view : scene.FindObjectsOfType<VfxView>()) {
            // Leaves out effects that have ended but are still in the scene.
            if (view->IsLive() && view->gameObject().Name() == settings.Get(which)) live.push_back(view);
        }
        return live;
    }

    // Members are destroyed in reverse order: the service goes first, while the settings, mocks
    // and scene it was given still exist.
    Vosk::Engine::Scene scene;
    FirstFightArena arena;
    MockGateService gate;
    MockHUDUIService hud;
    MockMagicService magic;
    MockTutorialService tutorial;
    MockUnitService unit;
    VfxServiceSettings settings;
    VfxService service;
    Vosk::Maps::Runtime::WallView* wall = nullptr;
};

// A quarter turn about x lays an upright shape on the ground, so its local y runs along the depth.
// That is why the depth is the second number in the scales below.
const glm::quat FLAT = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << what;
}

}  // namespace

TEST(VfxService, TutorialStepsTwoFourAndFiveLayAHighlightUntilTheTutorialTakesThemAway) {
    VfxFixture f;
    struct Case {
        int step;
        glm::vec3 position;
        glm::vec3 scale;
    };
    const glm::vec3 at(1.0f, 0.0f, -6.0f);
    // Step 5 has a place of its own and ignores the one sent with the event. The highlights are
    // not removed between cases, so back() picks the newest.
    for (const Case& c : {Case{2, at, {4, 1, 1}}, Case{4, at, {1, 1, 1}}, Case{5, {0.0f, 0.1f, 6.0f}, {16, 17, 1}}}) {
        f.tutorial.OnTutorialStepVfx()(at, c.step);
        VfxView* highlight = f.Live(VfxServiceSettings::TUTORIAL_STEP_SQUARE).back();
        ExpectVec(highlight->transform().Position(), c.position, "step " + std::to_string(c.step));
        ExpectVec(highlight->transform().LocalScale(), c.scale, "scale of step " + std::to_string(c.step));
        EXPECT_NEAR(glm::dot(highlight->transform().Rotation(), FLAT), 1.0f, 1e-4f) << "lies flat";
        EXPECT_FALSE(highlight->IsRegisteredTickable());
    }
    f.tutorial.OnTutorialStepVfx()(at, 3);
    // Three are left from the cases above; one delete event then removes them all.
    EXPECT_EQ(f.Live(VfxServiceSettings::TUTORIAL_STEP_SQUARE).size(), 3u) << "step 3 shows nothing";
    f.tutorial.OnTutorialVfxDelete()();
    EXPECT_TRUE(f.Live(VfxServiceSettings::TUTORIAL_STEP_SQUARE).empty());
}

TEST(VfxService, TheFirstFightMarksWhereTheClickedCardCanBeDroppedUntilItIsReleased) {
    VfxFixture f;
    f.wall->transform().SetPosition({0.0f, 0.0f, 2.0f});
    // Has to outlive the two cards, which are references into it.
    Vosk::Core::Runtime::ConfigDatabase shipped;
    Vosk::Installers::Runtime::RegisterConfigTypes(shipped);
    shipped.Load(std::string(WALLRUSH_SOURCE_ASSETS) + "/config");
    auto& helpful = shipped.Get<Vosk::Magic::Runtime::MagicModel>("CFG_MGC_00");
    auto& harmful = shipped.Get<Vosk::Magic::Runtime::MagicModel>("CFG_MGC_05");
    // Guards the cases below: if the shipped cards change sides, the test stops here and not at a
    // puzzling position.
    ASSERT_TRUE(helpful.IsPerformedOnPlayerArea());
    ASSERT_FALSE(harmful.IsPerformedOnPlayerArea());
    Vosk::Gates::Runtime::GateModel gateCard;
    struct Case {
        Vosk::Cards::Runtime::CardModel* card;
        glm::vec3 centre;
        float depth;
    };
    // With the wall at z = 2, the harmful card's zone runs from 8 - 8 = 0 to 16 and the helpful
    // one's from -16 to 4. The gate's zone, from -12.5 to -6.5, lies on the ground at height 0,
    // not 0.1.
    for (const Case& c : {Case{&harmful, {0, 0.1f, 8}, 16}, Case{&helpful, {0, 0.1f, -6}, 20}, Case{&gateCard, {0, 0, -9.5f}, 6}}) {
        f.hud.OnCardClicked()(c.card);
        auto live = f.Live(VfxServiceSettings::TUTORIAL_STEP_SQUARE);
        // Exactly one: the release in the pass before must have cleared its zone.
        ASSERT_EQ(live.size(), 1u);
        ExpectVec(live[0]->transform().Position(), c.centre, "centre");
        ExpectVec(live[0]->transform().LocalScale(), {17.0f, c.depth, 1.0f}, "size");
        f.hud.OnCardReleased()();
        EXPECT_TRUE(f.Live(VfxServiceSettings::TUTORIAL_STEP_SQUARE).empty());
    }
    // Changed after Init, so the service has to ask the arena again at each click.
    f.arena.firstFight = false;
    f.hud.OnCardClicked()(&harmful);
    EXPECT_TRUE(f.Live(VfxServiceSettings::TUTORIAL_STEP_SQUARE).empty()) << "later fights show no drop zone";
}

TEST(VfxService, TheBombBlowsBothEndsOfTheWallAndItsMiddleAFifthOfASecondLater) {
    VfxFixture f;
    f.wall->transform().SetPosition({0.0f, 0.0f, 3.0f});
    f.unit.OnBombExplode()(f.wall);
    auto ends = f.Live(VfxServiceSettings::BOMB_EXPLODE);
    ASSERT_EQ(ends.size(), 2u);
    ExpectVec(ends[0]->transform().Position(), {-4.7f, 0.5f, 3.0f}, "left end");
    ExpectVec(ends[1]->transform().Position(), {4.7f, 0.5f, 3.0f}, "right end");
    ExpectVec(ends[0]->transform().LocalScale(), glm::vec3(2.0f), "end scale");
    // Moves the wall during the delay, so the middle blast shows whether its place is read when it
    // goes off or when the bomb did.
    f.wall->transform().SetPosition({0.0f, 0.0f, 5.0f});
    // 13 ticks make about 0.217 s; 12 would add up to about 0.2, where rounding could leave the
    // wait just short.
    for (int i = 0; i < 13; ++i) Vosk::Core::Runtime::VoskRoutineRunner::Tick(1.0f / 60.0f);
    auto all = f.Live(VfxServiceSettings::BOMB_EXPLODE);
    ASSERT_EQ(all.size(), 3u);
    ExpectVec(all[2]->transform().Position(), {0.0f, 0.5f, 5.0f}, "the middle, where the wall is then");
    ExpectVec(all[2]->transform().LocalScale(), glm::vec3(5.0f), "middle scale");
}

TEST(VfxService, AMeteorExplodesHalfAMetreAboveWhereItLanded) {
    VfxFixture f;
    f.magic.OnMeteorExploded()({2.0f, 0.0f, -4.0f}, 7.0f);
    auto live = f.Live(VfxServiceSettings::METEOR_EXPLODED);
    ASSERT_EQ(live.size(), 1u);
    // Only the height changes, from 0 to 0.5; x and z are those of the landing point.
    ExpectVec(live[0]->transform().Position(), {2.0f, 0.5f, -4.0f}, "meteor");
}
