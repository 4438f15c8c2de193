/*
 * Builds a small but running set of progression services for tests, with one folder for config
 * records and one for save data. Record() and Gate() write JSON files; Start() loads them, creates
 * the arena, card, currency and user services, adds mocks for others, injects them into one
 * another and makes their start-up calls. Restart() repeats that with the save data kept, like a
 * second launch of the game. The save file helpers look at the disk directly, without asking the
 * services.
 */
#include "unit/progression/ProgressionHarness.h"

#include <filesystem>

#include "core/DependencyInjection/VoskInjectAttribute.h"
#include "installers/ConfigTypes.h"
#include "services/Audio/MockAudioService.h"
#include "services/Camera/MockCameraService.h"
#include "services/EnemyAI/MockEnemyAiService.h"
#include "services/Input/MockInputService.h"
#include "services/Magic/MockMagicService.h"
#include "services/Map/MockMapService.h"
#include "services/Tutorials/MockTutorialService.h"
#include "services/UI/MockHUDUIService.h"
#include "services/Vfx/MockVfxService.h"
#include "vosk/engine/Files.h"

namespace Vosk::Tests {
using namespace Services::Runtime;
using Json = nlohmann::ordered_json;

// Hands the four settings records to the injection, keyed by type. The pointers refer to records
// inside the database and own nothing, so an instance must be replaced together with its database.
class ProgressionHarness::Settings : public Core::Runtime::ISettingsSource {
public:
    explicit Settings(const Core::Runtime::ConfigDatabase& database)
        : arena(&database.Get<ArenaServiceSettings>("CFG_ArenaServiceSettings")),
          card(&database.Get<CardServiceSettings>("CFG_CardServiceSettings")),
          currency(&database.Get<CurrencyServiceSettings>("CFG_CurrencyServiceSettings")),
          user(&database.Get<UserServiceSettings>("CFG_UserServiceSettings")) {}

    std::vector<Core::Runtime::SettingsField> SettingsFields() const override {
        return {{typeid(ArenaServiceSettings), arena},
                {typeid(CardServiceSettings), card},
                {typeid(CurrencyServiceSettings), currency},
                {typeid(UserServiceSettings), user}};
    }

    ArenaServiceSettings* arena;
    CardServiceSettings* card;
    CurrencyServiceSettings* currency;
    UserServiceSettings* user;
};

// The data path is global to the engine, so a later harness redirects saves to its own folder; do
// not keep two in use at once.
ProgressionHarness::ProgressionHarness() { Engine::Files::SetPersistentDataPath(dataFolder.Path()); }

ProgressionHarness::~ProgressionHarness() = default;

// The name is both the file name and the key other records refer to. Writing it again replaces the
// record, but a database already loaded does not change until the next Start().
void ProgressionHarness::Record(const std::string& name, Json record) {
    WriteFile(configFolder.File(name + ".json"), record.dump(2));
}

void ProgressionHarness::Gate(const std::string& name, int id, int price, float rollWeight) {
    Record(name, {{"$type", "GateModel"},
                  {"_id", id},
                  {"_name", name},
                  {"_price", price},
                  {"_rollWeight", rollWeight},
                  {"_isGate", true},
                  {"_type", "MULTIPLY"},
                  {"_modifierValue", 1.0}});
}

// CFG_GATE_A and CFG_GATE_B form the deck and start unlocked, while CFG_GATE_C is left to the
// first arena and starts locked. Tests calculate with the prices 2, 3 and 4, the flow limit of 10
// and the regeneration of 2 per second, so a change here moves their expected values.
void ProgressionHarness::WriteDefaultRecords() {
    Gate("CFG_GATE_A", 0, 2, 1.0f);
    Gate("CFG_GATE_B", 1, 3, 1.0f);
    Gate("CFG_GATE_C", 2, 4, 1.0f);
    Record("CFG_ArenaModel_0", {{"$type", "ArenaModel"},
                                {"_id", 0},
                                {"_name", "First"},
                                {"_wins", 2},
                                {"_maxPlayerFlow", 10.0},
                                {"_cardModelsYouUnlock", {"CFG_GATE_C"}}});
    Record("CFG_ArenaModel_1", {{"$type", "ArenaModel"}, {"_id", 1}, {"_name", "Second"}, {"_wins", 3}, {"_maxPlayerFlow", 12.0}});
    Record("CFG_ArenaServiceSettings", {{"$type", "ArenaServiceSettings"}, {"_models", {"CFG_ArenaModel_0", "CFG_ArenaModel_1"}}});
    Record("CFG_CardServiceSettings", {{"$type", "CardServiceSettings"},
                                       {"_defaultSelectedCards", {"CFG_GATE_A", "CFG_GATE_B"}},
                                       {"_models", {"CFG_GATE_A", "CFG_GATE_B", "CFG_GATE_C"}},
                                       {"_weightDecreasePerDuplicate", 1.0},
                                       {"_initialFlow", 4.0},
                                       {"_flowRegenerationPerSecond", 2.0}});
    Record("CFG_CurrencyServiceSettings", {{"$type", "CurrencyServiceSettings"}, {"_diamondsPerVictory", 7}});
    Record("CFG_UserModel_0", {{"$type", "UserModel"}, {"_name", "Hundred"}, {"_icon", "ICN_A"}, {"_trophies", 100}});
    Record("CFG_UserModel_1", {{"$type", "UserModel"}, {"_name", "FiftyA"}, {"_icon", "ICN_B"}, {"_trophies", 50}});
    Record("CFG_UserModel_2", {{"$type", "UserModel"}, {"_name", "FiftyB"}, {"_icon", "ICN_C"}, {"_trophies", 50}});
    Json icons = Json::array();
    for (int i = 0; i < 12; ++i) icons.push_back("ICN_Profile_" + std::to_string(i));
    Record("CFG_UserServiceSettings", {{"$type", "UserServiceSettings"},
                                       {"_models", {"CFG_UserModel_0", "CFG_UserModel_1", "CFG_UserModel_2"}},
                                       {"_profileIcons", icons},
                                       {"_trophiesPerVictory", 30},
                                       {"_trophiesPerDefeat", -20}});
}

// The same steps and order as the composition root, for the services that exist here.
void ProgressionHarness::Start() {
    _database = std::make_unique<Core::Runtime::ConfigDatabase>();
    Installers::Runtime::RegisterConfigTypes(*_database);
    _database->Load(configFolder.Path());
    _settings = std::make_unique<Settings>(*_database);

    arenaService = std::make_unique<ArenaService>();
    cardService = makeCardService ? makeCardService() : std::make_unique<CardService>();
    currencyService = std::make_unique<CurrencyService>();
    userService = std::make_unique<UserService>();
    // Static mocks are made once and shared by later harnesses, so state left in one would carry
    // over. The game timer, gate and unit services belong to the harness instead and survive a
    // Restart().
    static MockAudioService audio;
    static MockCameraService camera;
    static MockEnemyAiService enemyAi;
    static MockHUDUIService hud;
    static MockInputService input;
    static MockMagicService magic;
    static MockMapService map;
    static MockTutorialService tutorial;
    static MockVfxService vfx;
    const std::vector<Core::Runtime::IVoskService*> services{
        arenaService.get(), &audio, &camera, cardService.get(), currencyService.get(), &enemyAi,
        &gameTimerService,  &gateService, &hud, &input, &magic, &map, &tutorial, &unitService,
        userService.get(),  &vfx};
    Core::Runtime::VoskInjectAttribute::Inject(services, nullptr, *_settings);
    // Injection has to come first, since Init() and Run() work with the injected services and
    // settings. Both Init() calls precede the Run() calls.
    cardService->Init();
    userService->Init();
    arenaService->Run();
    currencyService->Run();
    cardService->Run();
}

void ProgressionHarness::Restart() {
    // The unit service outlives the restart, so handlers from the previous run would stay
    // registered and be called again.
    unitService.OnFightEnded().Clear();
    // Without this the old service would still be alive while the new database and service are
    // created, as assigning to the pointer destroys the old object last.
    cardService.reset();
    Start();
}

std::string ProgressionHarness::SaveFile(const std::string& file) const {
    return ReadFile(dataFolder.Path() + "/saveData/" + file + ".txt");
}

bool ProgressionHarness::SaveFileExists(const std::string& file) const {
    return std::filesystem::exists(dataFolder.Path() + "/saveData/" + file + ".txt");
}

}  // namespace Vosk::Tests
