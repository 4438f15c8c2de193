#pragma once
#include <string_view>
#include <vector>

#include "core/Config/ConfigRecord.h"
#include "core/DependencyInjection/ISettingsSource.h"

namespace Vosk::Services::Runtime {
class ArenaServiceSettings;
class AudioServiceSettings;
class CameraServiceSettings;
class CardServiceSettings;
class CurrencyServiceSettings;
class EnemyAiServiceSettings;
class GateServiceSettings;
class GameTimerServiceSettings;
class HUDUIServiceSettings;
class InputServiceSettings;
class MagicServiceSettings;
class MapServiceSettings;
class TutorialServiceSettings;
class UnitServiceSettings;
class UserServiceSettings;
class VfxServiceSettings;
}  // namespace Vosk::Services::Runtime

namespace Vosk::Installers::Runtime {

// The application configuration: the frame rate and one settings record per
// service, which injection hands to each service's "_settings" field by type.
class AppConfig : public Core::Runtime::ConfigRecord, public Core::Runtime::ISettingsSource {
public:
    static constexpr std::string_view DEFAULT_ASSET_NAME = "CFG_Demo_00";

    int TargetFrameRate() const { return _targetFrameRate; }
    // The start scene places its camera by this record.
    Services::Runtime::CameraServiceSettings* CameraSettings() const { return _cameraServiceSettings; }
    // A run started in a later arena stores its progress by this record before the services start.
    Services::Runtime::ArenaServiceSettings* ArenaSettings() const { return _arenaServiceSettings; }

    void Read(Core::Runtime::RecordReader& reader) override;
    std::vector<Core::Runtime::SettingsField> SettingsFields() const override;

private:
    int _targetFrameRate = 60;
    Services::Runtime::ArenaServiceSettings* _arenaServiceSettings = nullptr;
    Services::Runtime::AudioServiceSettings* _audioServiceSettings = nullptr;
    Services::Runtime::CameraServiceSettings* _cameraServiceSettings = nullptr;
    Services::Runtime::CardServiceSettings* _cardServiceSettings = nullptr;
    Services::Runtime::CurrencyServiceSettings* _currencyServiceSettings = nullptr;
    Services::Runtime::EnemyAiServiceSettings* _enemyAiServiceSettings = nullptr;
    Services::Runtime::GateServiceSettings* _gateServiceSettings = nullptr;
    Services::Runtime::GameTimerServiceSettings* _gameTimerServiceSettings = nullptr;
    Services::Runtime::HUDUIServiceSettings* _hudUIServiceSettings = nullptr;
    Services::Runtime::InputServiceSettings* _inputServiceSettings = nullptr;
    Services::Runtime::MagicServiceSettings* _magicServiceSettings = nullptr;
    Services::Runtime::MapServiceSettings* _mapServiceSettings = nullptr;
    Services::Runtime::TutorialServiceSettings* _tutorialServiceSettings = nullptr;
    Services::Runtime::UnitServiceSettings* _unitServiceSettings = nullptr;
    Services::Runtime::UserServiceSettings* _userServiceSettings = nullptr;
    Services::Runtime::VfxServiceSettings* _vfxServiceSettings = nullptr;
};

}  // namespace Vosk::Installers::Runtime
