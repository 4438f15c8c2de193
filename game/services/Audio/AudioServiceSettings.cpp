/*
 * Loads the audio settings in two steps: Read takes names and effect records from the config, and
 * ResolveClips later turns the names into clips.
 */
#include "services/Audio/AudioServiceSettings.h"

#include "audio/AudioClipLibrary.h"
#include "core/Config/RecordReader.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/Log.h"

namespace Vosk::Services::Runtime {

void AudioServiceSettings::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_audioViewTemplate", _audioViewTemplate);
    reader.Field("_menuMusic", _menuMusicName);
    for (std::size_t i = 0; i < EFFECT_COUNT; ++i) reader.Struct(EFFECT_FIELDS[i], _effects[i]);
}

void AudioServiceSettings::ResolveClips() {
    // An empty name means no menu music and gives no warning; an unknown name does.
    if (!_menuMusicName.empty()) {
        _menuMusic = Audio::Runtime::AudioClipLibrary::Find(_menuMusicName);
        if (!_menuMusic) Engine::Log::Warning("no music named " + _menuMusicName + "; the menu stays quiet");
    }
    for (SoundEffect& effect : _effects) effect.ResolveClip();
}

}  // namespace Vosk::Services::Runtime
