#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Config/ConfigDatabase.h"
#include "core/DependencyInjection/ISettingsSource.h"
#include "services/Arenas/ArenaService.h"
#include "services/Cards/CardService.h"
#include "services/Currencies/CurrencyService.h"
#include "services/GameTimer/MockGameTimerService.h"
#include "services/Gates/MockGateService.h"
#include "services/Unit/MockUnitService.h"
#include "services/User/UserService.h"
#include "support/TestSupport.h"

namespace Vosk::Tests {

// A gate service whose answer to "does a player gate fit?" the test chooses.
class FakeGateService : public Services::Runtime::MockGateService {
public:
    bool canSpawnPlayerGate = true;
    bool CanSpawnPlayerGate() const override { return canSpawnPlayerGate; }
};

// A fight timer with the multiplier the test chooses (1 outside overtime).
class FakeGameTimerService : public Services::Runtime::MockGameTimerService {
public:
    float playerMultiplier = 1.0f;
    float PlayerGameTimerMultiplier() const override { return playerMultiplier; }
};

// The four progression services wired as the composition root wires them, over a
// configuration folder the test writes and a save folder of its own. The battle is a null
// object whose fight-ended event the test raises itself.
class ProgressionHarness {
public:
    ProgressionHarness();
    ~ProgressionHarness();

    // A record file "<name>.json" of the configuration folder.
    void Record(const std::string& name, nlohmann::ordered_json record);
    // A gate card with the fields that matter to the collection and the draw.
    void Gate(const std::string& name, int id, int price, float rollWeight);
    // Three gate cards, two arenas and three opponents; tests overwrite what they need.
    void WriteDefaultRecords();

    // Loads the records and makes, injects and starts the services in start-up order.
    void Start();
    // A new run over the same save folder and records.
    void Restart();

    template <class T>
    T& Get(const std::string& name) const {
        return _database->Get<T>(name);
    }
    std::string SaveFile(const std::string& file) const;
    bool SaveFileExists(const std::string& file) const;

    // Lets a test put a card service of its own making in the card slot.
    std::function<std::unique_ptr<Services::Runtime::CardService>()> makeCardService;

    TempDir dataFolder;
    TempDir configFolder;
    Services::Runtime::MockUnitService unitService;
    FakeGateService gateService;
    FakeGameTimerService gameTimerService;
    std::unique_ptr<Services::Runtime::ArenaService> arenaService;
    std::unique_ptr<Services::Runtime::CardService> cardService;
    std::unique_ptr<Services::Runtime::CurrencyService> currencyService;
    std::unique_ptr<Services::Runtime::UserService> userService;

private:
    class Settings;

    std::unique_ptr<Core::Runtime::ConfigDatabase> _database;
    std::unique_ptr<Settings> _settings;
};

}  // namespace Vosk::Tests
