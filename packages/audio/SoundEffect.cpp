/*
 * Loads an effect's settings from a config record and later looks up its clip. Read comes first,
 * because ResolveClip works from the name that Read stored.
 */
#include "audio/SoundEffect.h"

#include "audio/AudioClipLibrary.h"
#include "core/Config/RecordReader.h"
#include "vosk/engine/AudioClip.h"
#include "vosk/engine/Log.h"

namespace Vosk::Audio::Runtime {

void SoundEffect::Read(Core::Runtime::RecordReader& reader) {
    reader.Field("_audioClip", _audioClipName);
    reader.Field("_maxInstances", _maxInstances);
    if (_maxInstances < 1) reader.Fail("_maxInstances", "must be at least 1");
}

void SoundEffect::ResolveClip() {
    // An effect with no clip name is skipped without a warning.
    if (_audioClipName.empty()) return;
    _audioClip = AudioClipLibrary::Find(_audioClipName);
    if (!_audioClip) Engine::Log::Warning("no sound named " + _audioClipName + "; its effect stays silent");
}

}  // namespace Vosk::Audio::Runtime
