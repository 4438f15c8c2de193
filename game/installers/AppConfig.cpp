/*
 * Loads the target frame rate and one settings record per service, then offers those records by
 * type to injection. Read fills the pointer fields and reports each one that stays null;
 * SettingsFields pairs the same pointers with their types, so it is of use only after Read. Both
 * lists are written by hand and name the same sixteen records, so the settings of a new service
 * have to go into each of them.
 */
#include "installers/AppConfig.h"

#include "core/Config/RecordReader.h"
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
namespace {

// A service without its settings would fail on first use, deep inside a fight;
// the asset is wrong, so say so at start.
template <class T>
void ReadSettings(Core::Runtime::RecordReader& reader, std::string_view name, T*& field) {
    // T follows from the field's declared pointer type, so the call needs no type argument. The
    // field goes in by reference and starts null in the header, so one that Record leaves unset is
    // caught by the next line.
    reader.Record(name, field);
    if (!field) reader.Fail(name, "missing; every service needs its settings record");
}

// typeid names the type itself and never looks at the object, so a null pointer still gives the
// right type. It needs the full class, which is why the settings headers are included above.
template <class T>
Core::Runtime::SettingsField SettingsEntry(T* value) {
    return {typeid(T), value};
}

}  // namespace

void AppConfig::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_targetFrameRate", _targetFrameRate);
    ReadSettings(reader, "_arenaServiceSettings", _arenaServiceSettings);
    ReadSettings(reader, "_audioServiceSettings", _audioServiceSettings);
    ReadSettings(reader, "_cameraServiceSettings", _cameraServiceSettings);
    ReadSettings(reader, "_cardServiceSettings", _cardServiceSettings);
    ReadSettings(reader, "_currencyServiceSettings", _currencyServiceSettings);
    ReadSettings(reader, "_enemyAiServiceSettings", _enemyAiServiceSettings);
    ReadSettings(reader, "_gateServiceSettings", _gateServiceSettings);
    ReadSettings(reader, "_gameTimerServiceSettings", _gameTimerServiceSettings);
    ReadSettings(reader, "_hudUIServiceSettings", _hudUIServiceSettings);
    ReadSettings(reader, "_inputServiceSettings", _inputServiceSettings);
    ReadSettings(reader, "_magicServiceSettings", _magicServiceSettings);
    ReadSettings(reader, "_mapServiceSettings", _mapServiceSettings);
    ReadSettings(reader, "_tutorialServiceSettings", _tutorialServiceSettings);
    ReadSettings(reader, "_unitServiceSettings", _unitServiceSettings);
    ReadSettings(reader, "_userServiceSettings", _userServiceSettings);
    ReadSettings(reader, "_vfxServiceSettings", _vfxServiceSettings);
}

// Builds a new list of plain pointers on each call. The list does not own the records, and a list
// taken earlier does not follow a later Read.
std::vector<Core::Runtime::SettingsField> AppConfig::SettingsFields() const {
    return {
            SettingsEntry(_arenaServiceSettings),
            SettingsEntry(_audioServiceSettings),
            SettingsEntry(_cameraServiceSettings),
            SettingsEntry(_cardServiceSettings),
            SettingsEntry(_currencyServiceSettings),
            SettingsEntry(_enemyAiServiceSettings),
            SettingsEntry(_gateServiceSettings),
            SettingsEntry(_gameTimerServiceSettings),
            SettingsEntry(_hudUIServiceSettings),
            SettingsEntry(_inputServiceSettings),
            SettingsEntry(_magicServiceSettings),
            SettingsEntry(_mapServiceSettings),
            SettingsEntry(_tutorialServiceSettings),
            SettingsEntry(_unitServiceSettings),
            SettingsEntry(_userServiceSettings),
            SettingsEntry(_vfxServiceSettings),
    };
}

}  // namespace Vosk::Installers::Runtime
