/*
 * Ties the type names of config records to the C++ classes that hold them. One function registers
 * sixty types with the database, each under its class name without the namespace. The class is
 * passed as a template argument, so this is the place that includes the header of every record
 * type. The list runs from the application config and the service settings to the records of maps,
 * gates, units, effects, arenas, magic, enemy AI, the user and the UI views.
 */
#include "installers/ConfigTypes.h"

#include "core/Config/ConfigDatabase.h"
#include "features/Gates/GateLook.h"
#include "features/Gates/GateViewSettings.h"
#include "features/Gates/GridCellSettings.h"
#include "features/Map/HighlightedGroundViewSettings.h"
#include "features/Map/MapLayout.h"
#include "features/Map/MapModel.h"
#include "features/Map/MapSettings.h"
#include "features/Map/MapViewSettings.h"
#include "features/Map/WallViewSettings.h"
#include "features/Arenas/ArenaModel.h"
#include "features/EnemyAI/EnemyAiCharacterModel.h"
#include "features/EnemyAI/FasterFlowRegenerationEnemyAiReaction.h"
#include "features/EnemyAI/FasterSpawnRateEnemyAiReaction.h"
#include "features/EnemyAI/GainInstantFlowEnemyAiReaction.h"
#include "features/Gates/GateModel.h"
#include "features/Magic/Effects/CloneUnitMagicEffect.h"
#include "features/Magic/Effects/HealMagicEffect.h"
#include "features/Magic/Effects/ManaSurgeMagicEffect.h"
#include "features/Magic/Effects/MeteorMagicEffect.h"
#include "features/Magic/Effects/OverclockSpawnerMagicEffect.h"
#include "features/Magic/Effects/PowerPushMagicEffect.h"
#include "features/Magic/Effects/SniperShotMagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Magic/MagicModel.h"
#include "features/Magic/Views/DropMagicViewSettings.h"
#include "features/Magic/Views/MagicViewLook.h"
#include "features/Magic/Views/MeteorViewSettings.h"
#include "features/Magic/Views/TornadoViewSettings.h"
#include "features/Unit/CannonLook.h"
#include "features/Unit/UnitLook.h"
#include "features/Unit/UnitModel.h"
#include "features/Unit/UnitSettings.h"
#include "features/Unit/UnitSpawnerSettings.h"
#include "features/Unit/UnitSpawnerViewSettings.h"
#include "features/Unit/UnitViewSettings.h"
#include "features/UI/CantAffordEffectUIViewSettings.h"
#include "features/UI/HUDUIViewSettings.h"
#include "features/UI/MainMenuUIViewSettings.h"
#include "features/UI/MatchmakingUIViewSettings.h"
#include "features/UI/PickCardUIViewSettings.h"
#include "features/UI/PickGateCardUIViewSettings.h"
#include "features/UserService/UserModel.h"
#include "features/Vfx/VfxLook.h"
#include "installers/AppConfig.h"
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

namespace Vosk::Installers::Runtime {

// A new record type needs its header above and a line here. The compiler does not compare the text
// with the class, so a misspelt name still builds; check the two against each other when editing.
// Because the namespace is dropped, two classes of the same name in different namespaces would
// need different texts.
void RegisterConfigTypes(Core::Runtime::ConfigDatabase& database) {
    // The root record: its Read reaches the sixteen service settings registered next, and
    // DEFAULT_ASSET_NAME gives its default asset.
    database.RegisterType<AppConfig>("AppConfig");
    // From here to VfxServiceSettings the lines follow the order of AppConfig's pointer fields,
    // which makes a gap easy to spot. AppConfig::Read reports any of these records that is
    // missing, so none of the lines is optional.
    database.RegisterType<Services::Runtime::ArenaServiceSettings>("ArenaServiceSettings");
    database.RegisterType<Services::Runtime::AudioServiceSettings>("AudioServiceSettings");
    database.RegisterType<Services::Runtime::CameraServiceSettings>("CameraServiceSettings");
    database.RegisterType<Services::Runtime::CardServiceSettings>("CardServiceSettings");
    database.RegisterType<Services::Runtime::CurrencyServiceSettings>("CurrencyServiceSettings");
    database.RegisterType<Services::Runtime::EnemyAiServiceSettings>("EnemyAiServiceSettings");
    database.RegisterType<Services::Runtime::GateServiceSettings>("GateServiceSettings");
    database.RegisterType<Services::Runtime::GameTimerServiceSettings>("GameTimerServiceSettings");
    database.RegisterType<Services::Runtime::HUDUIServiceSettings>("HUDUIServiceSettings");
    database.RegisterType<Services::Runtime::InputServiceSettings>("InputServiceSettings");
    database.RegisterType<Services::Runtime::MagicServiceSettings>("MagicServiceSettings");
    database.RegisterType<Services::Runtime::MapServiceSettings>("MapServiceSettings");
    // Needed even though the installer's tutorial slot holds only a null object, because
    // AppConfig::Read asks for this record all the same.
    database.RegisterType<Services::Runtime::TutorialServiceSettings>("TutorialServiceSettings");
    database.RegisterType<Services::Runtime::UnitServiceSettings>("UnitServiceSettings");
    database.RegisterType<Services::Runtime::UserServiceSettings>("UserServiceSettings");
    database.RegisterType<Services::Runtime::VfxServiceSettings>("VfxServiceSettings");
    // The map classes sit in namespace Maps but in the folder features/Map; the registered names
    // show neither.
    database.RegisterType<Maps::Runtime::MapModel>("MapModel");
    database.RegisterType<Maps::Runtime::MapLayout>("MapLayout");
    database.RegisterType<Maps::Runtime::MapSettings>("MapSettings");
    database.RegisterType<Maps::Runtime::MapViewSettings>("MapViewSettings");
    database.RegisterType<Maps::Runtime::WallViewSettings>("WallViewSettings");
    database.RegisterType<Maps::Runtime::HighlightedGroundViewSettings>("HighlightedGroundViewSettings");
    // GateModel belongs to the same namespace but is registered further down, beside the arena and
    // magic models.
    database.RegisterType<Gates::Runtime::GridCellSettings>("GridCellSettings");
    database.RegisterType<Gates::Runtime::GateViewSettings>("GateViewSettings");
    database.RegisterType<Gates::Runtime::GateLook>("GateLook");
    // The unit records use namespace Units and the folder features/Unit. CannonLook is one of them
    // too, though VfxLook stands in between.
    database.RegisterType<Units::Runtime::UnitModel>("UnitModel");
    database.RegisterType<Units::Runtime::UnitSettings>("UnitSettings");
    database.RegisterType<Units::Runtime::UnitViewSettings>("UnitViewSettings");
    database.RegisterType<Units::Runtime::UnitSpawnerSettings>("UnitSpawnerSettings");
    database.RegisterType<Units::Runtime::UnitSpawnerViewSettings>("UnitSpawnerViewSettings");
    database.RegisterType<Units::Runtime::UnitLook>("UnitLook");
    // VfxParticleLayer and VfxMeshPart have no lines of their own: VfxLook reads them as lists of
    // structs inside its own record, and they do not derive from ConfigRecord.
    database.RegisterType<Vfx::Runtime::VfxLook>("VfxLook");
    database.RegisterType<Units::Runtime::CannonLook>("CannonLook");
    database.RegisterType<Arenas::Runtime::ArenaModel>("ArenaModel");
    database.RegisterType<Gates::Runtime::GateModel>("GateModel");
    database.RegisterType<Magic::Runtime::MagicModel>("MagicModel");
    // Each of the eight magic effects is a class with a name of its own, so a ninth needs its own
    // line; registering MagicModel does not cover it.
    database.RegisterType<Magic::Runtime::CloneUnitMagicEffect>("CloneUnitMagicEffect");
    database.RegisterType<Magic::Runtime::HealMagicEffect>("HealMagicEffect");
    database.RegisterType<Magic::Runtime::ManaSurgeMagicEffect>("ManaSurgeMagicEffect");
    database.RegisterType<Magic::Runtime::OverclockSpawnerMagicEffect>("OverclockSpawnerMagicEffect");
    database.RegisterType<Magic::Runtime::PowerPushMagicEffect>("PowerPushMagicEffect");
    database.RegisterType<Magic::Runtime::SniperShotMagicEffect>("SniperShotMagicEffect");
    database.RegisterType<Magic::Runtime::MeteorMagicEffect>("MeteorMagicEffect");
    database.RegisterType<Magic::Runtime::TornadoMagicEffect>("TornadoMagicEffect");
    database.RegisterType<EnemyAI::Runtime::EnemyAiCharacterModel>("EnemyAiCharacterModel");
    // How a spell looks is a separate type from what it does: the meteor has MeteorMagicEffect
    // above and MeteorViewSettings here, and the tornado is split the same way.
    database.RegisterType<Magic::Runtime::DropMagicViewSettings>("DropMagicViewSettings");
    database.RegisterType<Magic::Runtime::MeteorViewSettings>("MeteorViewSettings");
    database.RegisterType<Magic::Runtime::TornadoViewSettings>("TornadoViewSettings");
    database.RegisterType<Magic::Runtime::MagicViewLook>("MagicViewLook");
    // The three enemy AI reactions are registered one by one, as the magic effects are.
    database.RegisterType<EnemyAI::Runtime::GainInstantFlowEnemyAiReaction>("GainInstantFlowEnemyAiReaction");
    database.RegisterType<EnemyAI::Runtime::FasterFlowRegenerationEnemyAiReaction>(
        "FasterFlowRegenerationEnemyAiReaction");
    database.RegisterType<EnemyAI::Runtime::FasterSpawnRateEnemyAiReaction>("FasterSpawnRateEnemyAiReaction");
    // Not to be confused with UserServiceSettings above, which AppConfig points to; AppConfig has
    // no field for this one.
    database.RegisterType<Users::Runtime::UserModel>("UserModel");
    // The six view records of the UI. HUDUIViewSettings differs by one word from
    // HUDUIServiceSettings, the only UI record among AppConfig's fields, so take care not to swap
    // their names.
    database.RegisterType<UI::Runtime::HUDUIViewSettings>("HUDUIViewSettings");
    database.RegisterType<UI::Runtime::MainMenuUIViewSettings>("MainMenuUIViewSettings");
    database.RegisterType<UI::Runtime::MatchmakingUIViewSettings>("MatchmakingUIViewSettings");
    database.RegisterType<UI::Runtime::CantAffordEffectUIViewSettings>("CantAffordEffectUIViewSettings");
    database.RegisterType<UI::Runtime::PickCardUIViewSettings>("PickCardUIViewSettings");
    database.RegisterType<UI::Runtime::PickGateCardUIViewSettings>("PickGateCardUIViewSettings");
}

}  // namespace Vosk::Installers::Runtime
