/*
 * Turns battle events into sound. Once its dependencies are injected, it loads the stored
 * switches, creates the audio view and attaches handlers to the unit, gate and magic services.
 * From then on those events drive playback: a handler picks an effect, and its settings entry goes
 * to the view. The view is null if it could not be created, so each use checks for it and the
 * switches still update the save data.
 */
#include "services/Audio/AudioService.h"

#include "audio/AudioView.h"
#include "cheat-console/CheatCommandTable.h"
#include "content/Audio/AudioContent.h"
#include "core/DependencyInjection/InjectedFields.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/Log.h"

namespace Vosk::Services::Runtime {

using Units::Runtime::FightEndedParams;
using Units::Runtime::Unit;

// The tornado lock's timer captures this service and must not end after it.
AudioService::~AudioService() { Core::Runtime::VoskRoutineRunner::StopAllOf(this); }

void AudioService::DeclareInjectedFields(Core::Runtime::InjectedFields& f) {
    f.Service("_unitService", _unitService)
        .Service("_gateService", _gateService)
        .Service("_magicService", _magicService)
        .Value("_settings", _settings);
}

void AudioService::HandleDependenciesInjected() {
    // Loaded first, because the two setter calls at the end read the stored switches.
    _saveData = _saveData.Load();
    Content::Runtime::RegisterAudioContent();
    _settings->ResolveClips();
    _audioView = Audio::Runtime::AudioView::Create(_settings->AudioViewTemplate());
    if (!_audioView) Engine::Log::Error("the audio view " + _settings->AudioViewTemplate() + " could not be made; the game is silent");
    Subscribe();
    ResetFightEffects();
    // Going through the setters brings the new view in line with the stored switches; with music
    // on, this call also starts the menu music.
    SetMusicActive(_saveData.IsMusicOn());
    SetSoundsActive(_saveData.AreSoundsOn());
}

void AudioService::RegisterCheatCommands(CheatConsole::Runtime::CheatCommandTable& table) {
    table.Add("setMusicActive", this, &AudioService::SetMusicActive);
    table.Add("setSoundsActive", this, &AudioService::SetSoundsActive);
    table.Add("setVibrationsActive", this, &AudioService::SetVibrationsActive);
}

void AudioService::Subscribe() {
    _unitService->OnYourCannonShoot() += [this](Units::Runtime::UnitSpawnerView*) {
        PlayAlternating(_playFirstCannonSound, Effect::CANNON_SHOT_1, Effect::CANNON_SHOT_2);
    };
    _unitService->OnYourUnitDied() += [this](Unit*) {
        PlayAlternating(_playFirstUnitDiedSound, Effect::UNIT_DIED_1, Effect::UNIT_DIED_2);
    };
    // Shares its flag with the cannon shot, so the two events alternate as one series: a shot that
    // plays CANNON_SHOT_1 makes the next multiplication play CANNON_SHOT_2.
    _unitService->OnUnitMultiplied() += [this](Unit*) {
        PlayAlternating(_playFirstCannonSound, Effect::CANNON_SHOT_1, Effect::CANNON_SHOT_2);
    };
    _unitService->OnUnitHealedUp() += [this](Unit*) { PlaySfx(Effect::UNIT_HEALED_UP); };
    _unitService->OnUnitSpedUp() += [this](Unit*) { PlaySfx(Effect::UNIT_SPEED_UP); };
    _unitService->OnBombExplode() += [this](Maps::Runtime::WallView*) { PlaySfx(Effect::BOMB_EXPLODE); };
    _gateService->OnUnitRankUp() += [this](Unit*) {
        PlayAlternating(_playFirstUnitRankUpSound, Effect::UNIT_RANK_UP_1, Effect::UNIT_RANK_UP_2);
    };
    _magicService->OnMeteorExploded() += [this](glm::vec3, float) { PlaySfx(Effect::METEOR_EXPLODED); };
    _magicService->OnCloneUnitMagicPerformed() += [this] { PlaySfx(Effect::CLONE_UNIT_MAGIC); };
    _magicService->OnSniperShotMagicPerformed() += [this] { PlaySfx(Effect::SNIPER_SHOOT); };
    _magicService->OnTornadoMagicPerformed() += [this] { HandleTornadoMagicPerformed(); };
    _magicService->OnPushPowerMagicPerformed() += [this] { PlaySfx(Effect::PUSH_POWER_MAGIC); };
    _unitService->OnFightEnded() += [this](FightEndedParams params) { HandleFightEnded(params); };
}

// The fight's effects start with no copies counted; the result jingles are left as they are.
void AudioService::ResetFightEffects() {
    // Relies on the enum order: an effect declared at or after VICTORY keeps its count.
    for (std::size_t i = 0; i < Effect::VICTORY; ++i) _settings->Get(static_cast<Effect>(i)).PlayingInstances = 0;
}

void AudioService::PlayMenuMusic() {
    if (_audioView) _audioView->PlayMusic(_settings->MenuMusic());
}

void AudioService::SetMusicActive(bool value) {
    _saveData.SetIsMusicOn(value);
    // The choice is already in the save data here, so it is kept even without a view.
    if (!_audioView) return;
    _audioView->SetMusicEnabled(value);
    if (value) {
        PlayMenuMusic();
    } else {
        _audioView->StopMusic();
    }
}

void AudioService::SetSoundsActive(bool value) {
    _saveData.SetAreSoundsOn(value);
    if (_audioView) _audioView->SetSfxEnabled(value);
}

// Stored and shown only: the game's vibrations do not ask for it.
void AudioService::SetVibrationsActive(bool value) { _saveData.SetAreVibrationsOn(value); }

// Does not look at the sounds switch itself; the view was told of it through SetSfxEnabled.
void AudioService::PlaySfx(Effect effect) {
    if (_audioView) _audioView->PlaySfx(_settings->Get(effect));
}

// The flag is taken by reference, so each pair keeps its own turn between events: starting from
// true, three calls play first, second, first.
void AudioService::PlayAlternating(bool& playFirst, Effect first, Effect second) {
    PlaySfx(playFirst ? first : second);
    playFirst = !playFirst;
}

// Several tornadoes in a row would drone on; one sound per lock period is enough.
void AudioService::HandleTornadoMagicPerformed() {
    if (_tornadoSoundPlayed) return;
    PlaySfx(Effect::TORNADO_MAGIC);
    _tornadoSoundPlayed = true;
    // Started under this service as owner, which lets the destructor stop it. Tornadoes during the
    // lock do not extend it, as they return before reaching this call.
    Core::Runtime::VoskRoutineRunner::Run(this, TORNADO_SOUND_LOCK_DURATION, nullptr,
                                          [this] { _tornadoSoundPlayed = false; });
}

void AudioService::HandleFightEnded(FightEndedParams params) {
    // Only YouWon decides the jingle, so a surrendered fight gets one as well.
    PlaySfx(params.YouWon ? Effect::VICTORY : Effect::DEFEAT);
}

}  // namespace Vosk::Services::Runtime
