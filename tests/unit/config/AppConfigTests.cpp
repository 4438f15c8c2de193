/*
 * Checks that loading the application configuration either yields a complete set of settings
 * records or stops with a message naming the file and field at fault. The first case loads the
 * source assets as they are. The failure cases work on an AssetsCopy, a temporary copy of the
 * configuration folder, so they can damage the root record without touching the originals. Each
 * failure is compared by its exact text, so rewording a loader message means changing it here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "installers/AppConfig.h"
#include "installers/LoadedAppConfig.h"
#include "services/Arenas/ArenaServiceSettings.h"
#include "services/Audio/AudioServiceSettings.h"
#include "services/Camera/CameraServiceSettings.h"
#include "services/Cards/CardServiceSettings.h"
#include "services/Currencies/CurrencyServiceSettings.h"
#include "services/EnemyAI/EnemyAiServiceSettings.h"
#include "services/GameTimer/GameTimerServiceSettings.h"
#include "services/Gates/GateServiceSettings.h"
#include "services/Input/InputServiceSettings.h"
#include "services/Magic/MagicServiceSettings.h"
#include "services/Map/MapServiceSettings.h"
#include "services/Tutorials/TutorialServiceSettings.h"
#include "services/UI/HUDUIServiceSettings.h"
#include "services/Unit/UnitServiceSettings.h"
#include "services/User/UserServiceSettings.h"
#include "services/Vfx/VfxServiceSettings.h"
#include "support/TestSupport.h"
#include "vosk/engine/Log.h"

using namespace Vosk::Installers::Runtime;
using namespace Vosk::Services::Runtime;

namespace {

// The settings types in the declaration order of the application configuration.
const std::vector<std::type_index> SETTINGS_ORDER = {
    typeid(ArenaServiceSettings),    typeid(AudioServiceSettings),     typeid(CameraServiceSettings),
    typeid(CardServiceSettings),     typeid(CurrencyServiceSettings),  typeid(EnemyAiServiceSettings),
    typeid(GateServiceSettings),     typeid(GameTimerServiceSettings), typeid(HUDUIServiceSettings),
    typeid(InputServiceSettings),    typeid(MagicServiceSettings),     typeid(MapServiceSettings),
    typeid(TutorialServiceSettings), typeid(UnitServiceSettings),      typeid(UserServiceSettings),
    typeid(VfxServiceSettings)};

// A copy of the real asset folder whose application configuration a test may spoil.
class AssetsCopy {
public:
    AssetsCopy() {
        Vosk::Engine::Log::SetEcho(false);
        // Only the config folder is copied. The macro must be a string literal, since it is joined
        // to "/config" at compile time. A failed copy throws and so fails the test.
        std::filesystem::copy(WALLRUSH_SOURCE_ASSETS "/config", Config(), std::filesystem::copy_options::recursive);
    }
    std::string Config() const { return _dir.Path() + "/config"; }
    const std::string& Path() const { return _dir.Path(); }
    // Rewrites the root record after the edit. The ordered JSON type keeps the remaining fields in
    // their original order.
    void EditAppConfig(const std::function<void(nlohmann::ordered_json&)>& edit) {
        const std::string file = Config() + "/CFG_Demo_00.json";
        auto json = nlohmann::ordered_json::parse(Vosk::Tests::ReadFile(file));
        edit(json);
        Vosk::Tests::WriteFile(file, json.dump(2));
    }

private:
    // Owns the folder, so paths taken from this object are of use only while it lives.
    Vosk::Tests::TempDir _dir;
};

}  // namespace

TEST(AppConfig, TheShippedAssetsLoadWithEverySettingsRecordInDeclarationOrder) {
    Vosk::Engine::Log::SetEcho(false);
    const LoadedAppConfig loaded = LoadAppConfig(WALLRUSH_SOURCE_ASSETS);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.appConfig->TargetFrameRate(), 60);

    const auto fields = loaded.appConfig->SettingsFields();
    ASSERT_EQ(fields.size(), 16u);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The order is not quite alphabetical: gates come before the game timer. A new settings
        // field needs its entry at the same position in SETTINGS_ORDER and a higher count above.
        EXPECT_EQ(fields[i].type, SETTINGS_ORDER[i]) << "entry " << i;
        // Each settings asset is named "CFG_" and its type.
        auto* record = loaded.database->Find("CFG_" + loaded.database->TypeName(fields[i].type));
        ASSERT_NE(record, nullptr) << "entry " << i;
        // The field holds an untyped address, while Find returns a base pointer. Casting to void*
        // gives the start of the complete object, so the two can be compared even if the base lies
        // at an offset.
        EXPECT_EQ(fields[i].value, dynamic_cast<void*>(record)) << "entry " << i;
    }
    // Entry 13, counted from 0, is the unit settings; this ties the typed lookup to the same
    // object.
    EXPECT_EQ(fields[13].value, &loaded.database->Get<UnitServiceSettings>("CFG_UnitServiceSettings"));
    // A clean load logs nothing, so each line found is reported as a failure with its text.
    for (const auto& line : Vosk::Engine::Log::Lines()) ADD_FAILURE() << "unexpected log line: " << line.text;
}

TEST(AppConfig, AMissingSettingsReferenceStopsTheLoadByName) {
    AssetsCopy assets;
    assets.EditAppConfig([](nlohmann::ordered_json& json) { json.erase("_vfxServiceSettings"); });
    const LoadedAppConfig loaded = LoadAppConfig(assets.Path());
    EXPECT_FALSE(loaded);
    // A failed load hands out no database either, so callers cannot go on with half a
    // configuration.
    EXPECT_EQ(loaded.database, nullptr);
    EXPECT_EQ(loaded.error,
              "CFG_Demo_00.json: field \"_vfxServiceSettings\": missing; every service needs its settings record");
}

TEST(AppConfig, SettingsOfTheWrongKindStopTheLoadByName) {
    AssetsCopy assets;
    // The name refers to an existing record, so only the type check can reject it.
    assets.EditAppConfig([](nlohmann::ordered_json& json) { json["_mapServiceSettings"] = "CFG_UnitServiceSettings"; });
    EXPECT_EQ(LoadAppConfig(assets.Path()).error,
              "CFG_Demo_00.json: field \"_mapServiceSettings\": \"CFG_UnitServiceSettings\" is of type "
              "UnitServiceSettings, expected MapServiceSettings");
}

TEST(AppConfig, MissingFolderOrRootRecordIsAClearMessage) {
    Vosk::Tests::TempDir empty;
    // The new folder has no config folder inside, which is reported before any record is looked
    // for.
    EXPECT_EQ(LoadAppConfig(empty.Path()).error, "configuration folder not found: " + empty.Path() + "/config");

    AssetsCopy assets;
    std::filesystem::remove(assets.Config() + "/CFG_Demo_00.json");
    EXPECT_EQ(LoadAppConfig(assets.Path()).error, "CFG_Demo_00.json: not found in " + assets.Config());
}
