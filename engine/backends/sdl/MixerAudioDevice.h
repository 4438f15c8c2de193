#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "vosk/engine/AudioDevice.h"

namespace Vosk::Engine::Sdl {

// Clips played on SDL_mixer channels. A clip is converted to the device's
// format the first time it plays and kept until the clip goes away.
class MixerAudioDevice : public AudioDevice {
public:
    // Nothing (and `error` set) when the sound card cannot be opened.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void ReleaseClip(const AudioClip& clip) override;
    // Holds every voice where it is, and any started meanwhile, until resumed.
    void SetPaused(bool paused);

private:
    MixerAudioDevice(int frequency, Uint16 format, int channels);
    struct Converted {
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(Voice voice) const;

    int _frequency;
    Uint16 _format;
    int _outputChannels;
    std::unordered_map<std::uint64_t, Converted> _converted;
    // Which voice and clip each mixer channel last started; a channel reused
    // by a newer voice ignores requests for the old one.
    std::vector<Voice> _channelVoice;
    std::vector<std::uint64_t> _channelClip;
    Voice _nextVoice = 1;
    bool _paused = false;
};

}  // namespace Vosk::Engine::Sdl
