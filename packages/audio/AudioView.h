#pragma once
#include <memory>
#include <string_view>

#include "core/Components/View.h"

namespace Vosk::Engine {
class AudioClip;
class AudioSource;
}  // namespace Vosk::Engine

namespace Vosk::Audio::Runtime {

class SoundEffect;

// Plays the music on one dedicated player and sound effects on a shared pool
// of players, holding each effect to its number of simultaneous copies.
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
    static void StopSfx();

    bool IsMusicEnabled() const { return _isMusicEnabled; }
    bool IsSfxEnabled() const { return _isSfxEnabled; }
    const Engine::AudioSource* MusicAudioSource() const { return _musicAudioSource; }
    static int IdleSfxAudioSourceCount();
    static int PlayingSfxAudioSourceCount();

private:
    // An idle player, or a new one; `maker` is the view whose scene holds it.
    Engine::AudioSource* TakeSfxAudioSource(const AudioView*& maker);
    void EndSfx(Engine::AudioSource* source);

    Engine::AudioSource* _musicAudioSource = nullptr;
    Engine::AudioSource* _sfxAudioSourceTemplate = nullptr;
    bool _isMusicEnabled = true;
    bool _isSfxEnabled = true;
};

}  // namespace Vosk::Audio::Runtime
