/*
 * Builds the audio part of the report as ordered JSON. AudioSection reads the three switches
 * through the service interface, then needs the concrete AudioService with a view for the rest:
 * the music, the player counts and the per-effect counters, which Music and Effects turn into
 * objects.
 */
#include "report/AudioReport.h"

#include "audio/AudioView.h"
#include "installers/AppInstaller.h"
#include "services/Audio/AudioService.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/AudioSource.h"

namespace Vosk::Report {
namespace {

using Json = nlohmann::ordered_json;
using Services::Runtime::AudioServiceSettings;

Json Music(const Audio::Runtime::AudioView& view) {
    const Engine::AudioSource* music = view.MusicAudioSource();
    // The clip is named only while the music plays; a stopped source that still holds a clip gives
    // null, as does a missing source.
    const bool playing = music && music->IsPlaying();
    return {{"enabled", view.IsMusicEnabled()},
            {"playing", playing},
            {"clip", playing && music->Clip() ? Json(music->Clip()->Name()) : Json(nullptr)}};
}

Json Effects(AudioServiceSettings& settings) {
    Json effects = Json::object();
    // The index serves both as the Effect value and as the position in EFFECT_FIELDS, so the names
    // must stand in the order of the enum.
    for (std::size_t i = 0; i < AudioServiceSettings::EFFECT_COUNT; ++i) {
        const auto& effect = settings.Get(static_cast<AudioServiceSettings::Effect>(i));
        effects[AudioServiceSettings::EFFECT_FIELDS[i]] = {{"clip", effect.AudioClipName()},
                                                           {"maxInstances", effect.MaxInstances()},
                                                           {"played", effect.Played},
                                                           {"droppedByLimit", effect.DroppedByLimit},
                                                           {"droppedWhileOff", effect.DroppedWhileOff},
                                                           {"playing", effect.PlayingInstances}};
    }
    return effects;
}

}  // namespace

Json AudioSection(const Installers::Runtime::AppInstaller& installer) {
    const Services::Runtime::IAudioService* service = installer.AudioService();
    Json section;
    section["switches"] = {{"music", service->IsMusicOn()},
                           {"sounds", service->AreSoundsOn()},
                           {"vibrations", service->AreVibrationsOn()}};
    const auto* audio = dynamic_cast<const Services::Runtime::AudioService*>(service);
    // Without the concrete service or its view the section ends here with the switches alone, so a
    // reader must allow for the other keys being absent.
    if (!audio || !audio->View()) return section;
    section["music"] = Music(*audio->View());
    section["sfxEnabled"] = audio->View()->IsSfxEnabled();
    section["tornadoSoundLocked"] = audio->IsTornadoSoundLocked();
    // These counts are asked of the AudioView class, not of this view instance.
    section["players"] = {{"idle", Audio::Runtime::AudioView::IdleSfxAudioSourceCount()},
                          {"playing", Audio::Runtime::AudioView::PlayingSfxAudioSourceCount()}};
    section["effects"] = Effects(*audio->Settings());
    return section;
}

}  // namespace Vosk::Report
