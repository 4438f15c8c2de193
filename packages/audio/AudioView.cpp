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

// Shared by every view. Each player remembers the view that made it: its
// scene frees the player, so a view that goes takes its players out.
struct SfxAudioSource {
    Engine::AudioSource* source;
    const AudioView* maker;
};
// A player sounding now, the effect it plays and the view whose timer ends it.
struct PlayingSfx {
    SfxAudioSource player;
    SoundEffect* effect;
    const AudioView* playedBy;
};
struct SfxAudioSources {
    Core::Runtime::RingQueue<SfxAudioSource> idle;
    std::vector<PlayingSfx> playing;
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

// An effect's timer captures this view and its player; it must not end after them.
AudioView::~AudioView() {
    Core::Runtime::VoskRoutineRunner::StopAllOf(this);
    SfxAudioSources& sources = Sources();
    for (std::size_t n = sources.idle.Count(); n > 0; --n) {
        const SfxAudioSource idle = sources.idle.Dequeue();
        if (idle.maker != this) sources.idle.Enqueue(idle);
    }
    std::erase_if(sources.playing, [this, &sources](const PlayingSfx& playing) {
        if (playing.playedBy != this) {
            if (playing.player.maker != this) return false;
            // Sounding for a view that stays: its effect stops counting the player that goes.
            --playing.effect->PlayingInstances;
            return true;
        }
        // Another view's player, whose end this view's timer would have told, is idle again.
        if (playing.player.maker != this) {
            playing.player.source->Stop();
            sources.idle.Enqueue(playing.player);
        }
        return true;
    });
}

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
        Sources().idle.Enqueue({source, this});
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
        if (effect.AudioClip()) ++effect.DroppedWhileOff;
        return;
    }
    if (!effect.CanBePlayed()) {
        ++effect.DroppedByLimit;
        return;
    }
    const AudioView* maker = this;
    Engine::AudioSource* source = TakeSfxAudioSource(maker);
    if (!source) return;
    source->SetClip(effect.AudioClip());
    source->Play();
    ++effect.PlayingInstances;
    ++effect.Played;
    Sources().playing.push_back({{source, maker}, &effect, this});
    // Two pointers fit the timer's callback without an allocation; the effect is found by its player.
    Core::Runtime::VoskRoutineRunner::Run(this, effect.AudioClip()->Length(), nullptr,
                                          [this, source] { EndSfx(source); });
}

// A player whose view went meanwhile is no longer listed and stays gone.
void AudioView::EndSfx(Engine::AudioSource* source) {
    std::vector<PlayingSfx>& list = Sources().playing;
    const auto playing =
        std::find_if(list.begin(), list.end(), [source](const PlayingSfx& entry) { return entry.player.source == source; });
    if (playing == list.end()) return;
    --playing->effect->PlayingInstances;
    Sources().idle.Enqueue(playing->player);
    list.erase(playing);
}

// The pool grows by one player whenever every player is busy, and never shrinks.
Engine::AudioSource* AudioView::TakeSfxAudioSource(const AudioView*& maker) {
    maker = this;
    if (!Sources().idle.Empty()) {
        const SfxAudioSource idle = Sources().idle.Dequeue();
        maker = idle.maker;
        return idle.source;
    }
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

// Only holds back later PlayMusic calls; a track already playing goes on until StopMusic.
void AudioView::SetMusicEnabled(bool value) { _isMusicEnabled = value; }

void AudioView::StopSfx() {
    for (const PlayingSfx& playing : Sources().playing) playing.player.source->Stop();
}

int AudioView::IdleSfxAudioSourceCount() { return static_cast<int>(Sources().idle.Count()); }

int AudioView::PlayingSfxAudioSourceCount() { return static_cast<int>(Sources().playing.size()); }

}  // namespace Vosk::Audio::Runtime
