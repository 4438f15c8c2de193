#pragma once
#include <memory>
#include <string>

namespace Vosk::Engine {
class AudioClip;
}
namespace Vosk::Core::Runtime {
class RecordReader;
}

namespace Vosk::Audio::Runtime {

// One configured effect: its clip and how many copies of it may sound at once.
class SoundEffect {
public:
    // "_audioClip" names a clip of the AudioClipLibrary; "_maxInstances" is at least 1.
    void Read(Core::Runtime::RecordReader& reader);
    // Looks the named clip up; an unknown name is logged and leaves the effect silent.
    void ResolveClip();

    const std::string& AudioClipName() const { return _audioClipName; }
    const std::shared_ptr<Engine::AudioClip>& AudioClip() const { return _audioClip; }
    void SetAudioClip(std::shared_ptr<Engine::AudioClip> clip) { _audioClip = std::move(clip); }
    int MaxInstances() const { return _maxInstances; }
    bool CanBePlayed() const { return PlayingInstances < _maxInstances; }

    int PlayingInstances = 0;
    // What the report shows: copies started, and events dropped by the limit or
    // while sounds were switched off.
    int Played = 0;
    int DroppedByLimit = 0;
    int DroppedWhileOff = 0;

private:
    std::string _audioClipName;
    std::shared_ptr<Engine::AudioClip> _audioClip;
    int _maxInstances = 2;
};

}  // namespace Vosk::Audio::Runtime
