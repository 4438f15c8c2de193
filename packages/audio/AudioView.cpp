#include "audio/AudioView.h"

#include <algorithm>
#include <vector>

#include "audio/SoundEffect.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/AudioSource.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Audio::Runtime {
namespace {

// Every effect player sounds as loud as the template the designer set up.
void CopySettings(const Engine::AudioSource& from, Engine::AudioSource& to) {
    to.SetVolume(from.Volume());
    to.SetLoop(false);
}

}  // namespace

// An effect's timer captures this view and its player; it must not end after them.
AudioView::~AudioView() { Core::Runtime::VoskRoutineRunner::StopAllOf(this); }

AudioView* AudioView::Create(std::string_view templateName) {
    Engine::GameObject* object = Engine::Templates::Instantiate(templateName);
    if (!object) return nullptr;
    auto* view = object->GetComponent<AudioView>();
    if (!view) {
        Engine::Log::Error("audio template " + std::string(templateName) + " has no AudioView");
        return nullptr;
    }
    view->Init();
    return view;
}

void AudioView::SetParts(Engine::AudioSource* musicAudioSource, Engine::AudioSource* sfxAudioSourceTemplate) {
    _musicAudioSource = musicAudioSource;
    _sfxAudioSourceTemplate = sfxAudioSourceTemplate;
}

void AudioView::Init() {
    if (!_sfxAudioSourceTemplate) return;
    Engine::GameObject& holder = _sfxAudioSourceTemplate->gameObject();
    for (int i = 0; i < INITIAL_SFX_AUDIO_SOURCES; ++i) {
        auto* source = holder.AddComponent<Engine::AudioSource>();
        CopySettings(*_sfxAudioSourceTemplate, *source);
        _idleSfxAudioSources.Enqueue(source);
    }
}

void AudioView::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!_isMusicEnabled || !clip || !_musicAudioSource) return;
    if (_musicAudioSource->IsPlaying() && _musicAudioSource->Clip() == clip) return;
    _musicAudioSource->SetClip(clip);
    _musicAudioSource->Play();
}

void AudioView::StopMusic() {
    if (_musicAudioSource) _musicAudioSource->Stop();
}

void AudioView::PlaySfx(SoundEffect& effect) {
    if (!_isSfxEnabled || !effect.AudioClip()) {
        if (effect.AudioClip()) ++effect.DroppedWhileOff;
        return;
    }
    if (!effect.CanBePlayed()) {
        ++effect.DroppedByLimit;
        return;
    }
    Engine::AudioSource* source = TakeSfxAudioSource();
    if (!source) return;
    source->SetClip(effect.AudioClip());
    source->Play();
    ++effect.PlayingInstances;
    ++effect.Played;
    _playingSfxAudioSources.push_back({source, &effect});
    // Two pointers fit the timer's callback without an allocation; the effect is found by its player.
    Core::Runtime::VoskRoutineRunner::Run(this, effect.AudioClip()->Length(), nullptr,
                                          [this, source] { EndSfx(source); });
}

void AudioView::EndSfx(Engine::AudioSource* source) {
    const auto playing = std::find_if(_playingSfxAudioSources.begin(), _playingSfxAudioSources.end(),
                                      [source](const PlayingSfx& entry) { return entry.source == source; });
    if (playing == _playingSfxAudioSources.end()) return;
    --playing->effect->PlayingInstances;
    _playingSfxAudioSources.erase(playing);
    _idleSfxAudioSources.Enqueue(source);
}

// The pool grows by one player whenever every player is busy, and never shrinks.
Engine::AudioSource* AudioView::TakeSfxAudioSource() {
    if (!_idleSfxAudioSources.Empty()) return _idleSfxAudioSources.Dequeue();
    if (!_sfxAudioSourceTemplate) return nullptr;
    Engine::GameObject* copy =
        Engine::Scene::Current().CreateGameObject(_sfxAudioSourceTemplate->gameObject().Name(), &transform());
    auto* source = copy->AddComponent<Engine::AudioSource>();
    CopySettings(*_sfxAudioSourceTemplate, *source);
    return source;
}

void AudioView::SetSfxEnabled(bool value) {
    _isSfxEnabled = value;
    if (!value) StopSfx();
}

void AudioView::SetMusicEnabled(bool value) { _isMusicEnabled = value; }

void AudioView::StopSfx() {
    for (const PlayingSfx& playing : _playingSfxAudioSources) playing.source->Stop();
}

}  // namespace Vosk::Audio::Runtime
