/*
 * Keeps the player's music, sound and vibration switches and turns unit, gate and magic events
 * into sound effects. The switch queries read straight from the save record, so no second copy can
 * drift from it. Effects are picked by the settings' Effect type, and a few flags carry state from
 * one sound to the next.
 */
#pragma once
#include "cheat-console/ICheatCommandSource.h"
#include "features/Unit/FightEndedParams.h"
#include "services/Audio/AudioServiceSaveData.h"
#include "services/Audio/AudioServiceSettings.h"
#include "services/Audio/IAudioService.h"
#include "services/Gates/IGateService.h"
#include "services/Magic/IMagicService.h"
#include "services/Unit/IUnitService.h"

namespace Vosk::Audio::Runtime {
// A forward declaration is enough while only a pointer is held here; code that calls through
// View() must include the full type.
class AudioView;
}

namespace Vosk::Services::Runtime {

// The menu music, one sound per battle, gate and magic event, and the player's
// three switches. It owns no game rule: it only listens and plays.
class AudioService : public IAudioService, public CheatConsole::Runtime::ICheatCommandSource {
public:
    static constexpr float TORNADO_SOUND_LOCK_DURATION = 8.0f;

    ~AudioService() override;

    void DeclareInjectedFields(Core::Runtime::InjectedFields& f) override;
    void HandleDependenciesInjected() override;
    void RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) override;

    bool IsMusicOn() const override { return _saveData.IsMusicOn(); }
    bool AreSoundsOn() const override { return _saveData.AreSoundsOn(); }
    bool AreVibrationsOn() const override { return _saveData.AreVibrationsOn(); }
    void PlayMenuMusic() override;
    void SetMusicActive(bool value) override;
    void SetSoundsActive(bool value) override;
    void SetVibrationsActive(bool value) override;

    Audio::Runtime::AudioView* View() const { return _audioView; }
    AudioServiceSettings* Settings() const { return _settings; }
    // The lock is nothing but this flag, so it lasts until the flag is cleared.
    bool IsTornadoSoundLocked() const { return _tornadoSoundPlayed; }

private:
    using Effect = AudioServiceSettings::Effect;

    void Subscribe();
    void ResetFightEffects();
    void PlaySfx(Effect effect);
    // Plays the first or the second effect by `playFirst`, then flips it, played or not.
    void PlayAlternating(bool& playFirst, Effect first, Effect second);
    void HandleTornadoMagicPerformed();
    void HandleFightEnded(Units::Runtime::FightEndedParams params);

    IUnitService* _unitService = nullptr;
    IGateService* _gateService = nullptr;
    IMagicService* _magicService = nullptr;
    AudioServiceSettings* _settings = nullptr;

    // Null until assigned, and View() hands it out unchecked.
    Audio::Runtime::AudioView* _audioView = nullptr;
    // All three switches start as true, so the queries answer on until a record is read.
    AudioServiceSaveData _saveData;
    // One flag per pair keeps the alternations independent: true picks the first effect, the flip
    // to false picks the second next time.
    bool _playFirstCannonSound = true;
    bool _playFirstUnitDiedSound = true;
    bool _playFirstUnitRankUpSound = true;
    bool _tornadoSoundPlayed = false;
};

}  // namespace Vosk::Services::Runtime
