/*
 * Plays music on one source and sound effects on a pool of sources shared by all views. SetParts
 * must come before Init, which fills the pool from the effect template. PlaySfx takes an idle
 * source, lists it as playing and starts a timer of the clip's length; that timer, not the sound
 * itself, returns the source to the idle queue and lowers the effect's count of playing copies.
 */
#include "audio/AudioView.h"

#include <algorithm>
#include <vector>

#include "audio/SoundEffect.h"
#include "core/Helpers/RingQueue.h"
#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/AudioSource.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Audio::Runtime {
namespace {

// Shared by every view: the effect players waiting for a clip and those sounding now.
struct SfxAudioSources {
    Core::Runtime::RingQueue<Engine::AudioSource*> idle;
    std::vector<Engine::AudioSource*> playing;
};

SfxAudioSources& Sources() {
    static SfxAudioSources sources;
    return sources;
}

// Every effect player sounds as loud as the template the designer set up.
void CopySettings(const Engine::AudioSource& from, Engine::AudioSource& to) {
    to.SetVolume(from.Volume());
    // A source is reused after one clip length, so a looping one would still be sounding while it
    // waits as idle.
    to.SetLoop(false);
}

}  // namespace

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
    // Each Init adds another nine sources to the shared pool, all on the template's own object.
    for (int i = 0; i < INITIAL_SFX_AUDIO_SOURCES; ++i) {
        auto* source = holder.AddComponent<Engine::AudioSource>();
        CopySettings(*_sfxAudioSourceTemplate, *source);
        Sources().idle.Enqueue(source);
    }
}

void AudioView::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!_isMusicEnabled || !clip || !_musicAudioSource) return;
    // Asking for the track already playing leaves it running instead of starting it over.
    if (_musicAudioSource->IsPlaying() && _musicAudioSource->Clip() == clip) return;
    _musicAudioSource->SetClip(clip);
    _musicAudioSource->Play();
}

void AudioView::StopMusic() {
    if (_musicAudioSource) _musicAudioSource->Stop();
}

void AudioView::PlaySfx(SoundEffect& effect) {
    if (!_isSfxEnabled || !effect.AudioClip()) {
        // Only an effect that has a clip counts as dropped by the switch.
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
    Sources().playing.push_back(source);
    // The timer keeps a bare pointer to the effect, so the effect must outlive its clip's playing
    // time.
    SoundEffect* played = &effect;
    Core::Runtime::VoskRoutineRunner::Run(this, effect.AudioClip()->Length(), nullptr, [played, source] {
        --played->PlayingInstances;
        Sources().idle.Enqueue(source);
        std::erase(Sources().playing, source);
    });
}

// The pool grows by one player whenever every player is busy, and never shrinks.
Engine::AudioSource* AudioView::TakeSfxAudioSource() {
    if (!Sources().idle.Empty()) return Sources().idle.Dequeue();
    if (!_sfxAudioSourceTemplate) return nullptr;
    Engine::GameObject* copy =
        Engine::Scene::Current().CreateGameObject(_sfxAudioSourceTemplate->gameObject().Name(), &transform());
    auto* source = copy->AddComponent<Engine::AudioSource>();
    CopySettings(*_sfxAudioSourceTemplate, *source);
    // Not put in the idle queue here; it joins the pool when its first sound's timer ends.
    return source;
}

void AudioView::SetSfxEnabled(bool value) {
    _isSfxEnabled = value;
    if (!value) StopSfx();
}

// Only holds back later PlayMusic calls; a track already playing goes on until StopMusic.
void AudioView::SetMusicEnabled(bool value) { _isMusicEnabled = value; }

void AudioView::StopSfx() {
    // The list is left as it is, because each source's timer still removes it; the stopped effects
    // count as playing until then.
    for (Engine::AudioSource* source : Sources().playing) source->Stop();
}

int AudioView::IdleSfxAudioSourceCount() { return static_cast<int>(Sources().idle.Count()); }

int AudioView::PlayingSfxAudioSourceCount() { return static_cast<int>(Sources().playing.size()); }

}  // namespace Vosk::Audio::Runtime
