#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/Components/View.h"
#include "core/Helpers/RingQueue.h"

namespace Vosk::Engine {
class AudioClip;
class AudioSource;
}  // namespace Vosk::Engine

namespace Vosk::Audio::Runtime {

class SoundEffect;

// Plays the music on one dedicated player and sound effects on a pool of
// players, holding each effect to its number of simultaneous copies.
class AudioView : public Core::Runtime::View {
public:
    static constexpr int INITIAL_SFX_AUDIO_SOURCES = 9;

    ~AudioView() override;

    // Builds the template and initialises it; nothing when the template is
    // unknown or has no audio view.
    static AudioView* Create(std::string_view templateName);

    // The template's parts, set before the view is initialised.
    void SetParts(Engine::AudioSource* musicAudioSource, Engine::AudioSource* sfxAudioSourceTemplate);
    void Init();
    void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip);
    void StopMusic();
    void PlaySfx(SoundEffect& effect);
    void SetSfxEnabled(bool value);
    void SetMusicEnabled(bool value);
    // Stops every playing effect; each goes back to the idle queue when its timer ends.
    void StopSfx();

    bool IsMusicEnabled() const { return _isMusicEnabled; }
    bool IsSfxEnabled() const { return _isSfxEnabled; }
    const Engine::AudioSource* MusicAudioSource() const { return _musicAudioSource; }
    int IdleSfxAudioSourceCount() const { return static_cast<int>(_idleSfxAudioSources.Count()); }
    int PlayingSfxAudioSourceCount() const { return static_cast<int>(_playingSfxAudioSources.size()); }

private:
    // An effect player sounding now and the effect it plays.
    struct PlayingSfx {
        Engine::AudioSource* source;
        SoundEffect* effect;
    };

    Engine::AudioSource* TakeSfxAudioSource();
    void EndSfx(Engine::AudioSource* source);

    Engine::AudioSource* _musicAudioSource = nullptr;
    Engine::AudioSource* _sfxAudioSourceTemplate = nullptr;
    bool _isMusicEnabled = true;
    bool _isSfxEnabled = true;
    // The players belong to this view's scene, so the pool goes with the view
    // rather than outliving the scene that frees them.
    Core::Runtime::RingQueue<Engine::AudioSource*> _idleSfxAudioSources;
    std::vector<PlayingSfx> _playingSfxAudioSources;
};

}  // namespace Vosk::Audio::Runtime
