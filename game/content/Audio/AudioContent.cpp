/*
 * Fills the clip library with generated sounds and registers a builder for the audio view. The
 * builder makes a root with two child sources, one looping for music and one for effects, and
 * gives both to the view component.
 */
#include "content/Audio/AudioContent.h"

#include "audio/AudioClipLibrary.h"
#include "audio/AudioView.h"
#include "content/Audio/GeneratedSounds.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/AudioSource.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Content::Runtime {
namespace {

// The music sits under the effects; several effects at once still leave headroom.
constexpr float MUSIC_VOLUME = 0.55f;
constexpr float SFX_VOLUME = 0.8f;

Engine::GameObject* BuildAudioView(Engine::Scene& scene) {
    Engine::GameObject* root = scene.CreateGameObject(PFB_AUDIO_VIEW);
    auto* music = scene.CreateGameObject("MusicAudioSource", &root->transform())->AddComponent<Engine::AudioSource>();
    music->SetLoop(true);
    music->SetVolume(MUSIC_VOLUME);
    auto* sfx = scene.CreateGameObject("SfxAudioSource", &root->transform())->AddComponent<Engine::AudioSource>();
    sfx->SetVolume(SFX_VOLUME);
    // Added last, when both sources exist and have their volumes.
    root->AddComponent<Audio::Runtime::AudioView>()->SetParts(music, sfx);
    return root;
}

}  // namespace

void RegisterAudioContent() {
    // Guards only the costly synthesis; the template is registered again on each call.
    static bool made = false;
    if (!made) {
        for (auto& clip : MakeGeneratedSounds()) Audio::Runtime::AudioClipLibrary::Register(std::move(clip));
        made = true;
    }
    // Only the function is stored here; it needs a scene to build anything.
    Engine::Templates::Register(PFB_AUDIO_VIEW, BuildAudioView);
}

}  // namespace Vosk::Content::Runtime
