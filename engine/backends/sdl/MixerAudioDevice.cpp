/*
 * Plays clips through SDL_mixer and hands out voice numbers that stay apart even when a mixer
 * channel is reused. Play gets a converted chunk from ChunkFor, starts it on a free channel and
 * records voice and clip for that channel; Stop and SetVolume find the channel again through
 * ChannelOf. The converted bytes belong to the map and SDL_mixer only reads them, so channels are
 * halted before their bytes go.
 */
#include "sdl/MixerAudioDevice.h"

#include <algorithm>

#include "vosk/engine/AudioClip.h"

namespace Vosk::Engine::Sdl {
namespace {
constexpr int MIXER_CHANNELS = 32;
constexpr int FREQUENCY = 44100;
constexpr int CHUNK_SIZE = 1024;
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, 2, CHUNK_SIZE) != 0) {
        error = Mix_GetError();
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The card may have been opened with other values than those asked for, and clips have to be
    // converted to the real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(MIXER_CHANNELS);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int frequency, Uint16 format, int channels)
    : _frequency(frequency), _format(format), _outputChannels(channels),
      _channelVoice(MIXER_CHANNELS, NO_VOICE), _channelClip(MIXER_CHANNELS, 0) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback stops first, as the mixer may still be reading the chunks freed next.
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : _converted) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
}

// Returns the cached chunk for the clip's id or converts the clip now; null when it has no samples
// or the conversion fails, which Play passes on as NO_VOICE.
Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
    if (auto found = _converted.find(clip.Id()); found != _converted.end()) return found->second.chunk;
    if (clip.Samples().empty()) return nullptr;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.SampleRate(), _format,
                                                 static_cast<Uint8>(_outputChannels), _frequency);
    if (!stream) return nullptr;
    SDL_AudioStreamPut(stream, clip.Samples().data(), static_cast<int>(clip.Samples().size() * sizeof(float)));
    // Without the flush the stream would hold back the last samples while waiting for more input.
    SDL_AudioStreamFlush(stream);
    Converted converted;
    converted.bytes.resize(static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(stream))));
    const int got = SDL_AudioStreamGet(stream, converted.bytes.data(), static_cast<int>(converted.bytes.size()));
    SDL_FreeAudioStream(stream);
    if (got <= 0) return nullptr;
    converted.bytes.resize(static_cast<std::size_t>(got));
    // The chunk borrows the bytes; the map's node keeps them where they are.
    auto& kept = _converted.emplace(clip.Id(), std::move(converted)).first->second;
    // This makes only a small header around the bytes, so Mix_FreeChunk leaves the bytes
    // themselves to the vector.
    kept.chunk = Mix_QuickLoad_RAW(kept.bytes.data(), static_cast<Uint32>(kept.bytes.size()));
    if (!kept.chunk) {
        _converted.erase(clip.Id());
        return nullptr;
    }
    return kept.chunk;
}

AudioDevice::Voice MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return NO_VOICE;
    // Channel -1 takes the first free one; when all 32 are busy the call fails and the sound is
    // dropped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(_channelVoice.size())) return NO_VOICE;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // A newly started channel runs even after all were paused, so it has to be held by itself.
    if (_paused) Mix_Pause(channel);
    const Voice voice = _nextVoice++;
    _channelVoice[static_cast<std::size_t>(channel)] = voice;
    _channelClip[static_cast<std::size_t>(channel)] = clip.Id();
    return voice;
}

int MixerAudioDevice::ChannelOf(Voice voice) const {
    if (voice == NO_VOICE) return -1;
    // A voice whose channel was since given to a newer one is no longer in the list, so it yields
    // -1 and the callers do nothing.
    const auto found = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
    return found == _channelVoice.end() ? -1 : static_cast<int>(found - _channelVoice.begin());
}

void MixerAudioDevice::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _channelVoice[static_cast<std::size_t>(channel)] = NO_VOICE;
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudioDevice::SetPaused(bool paused) {
    _paused = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void MixerAudioDevice::ReleaseClip(const AudioClip& clip) {
    auto found = _converted.find(clip.Id());
    if (found == _converted.end()) return;
    // Every channel that last played this clip is halted and forgotten before the chunk and its
    // bytes are freed.
    for (std::size_t channel = 0; channel < _channelClip.size(); ++channel) {
        if (_channelClip[channel] != clip.Id()) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        _channelVoice[channel] = NO_VOICE;
        _channelClip[channel] = 0;
    }
    Mix_FreeChunk(found->second.chunk);
    _converted.erase(found);
}

}  // namespace Vosk::Engine::Sdl
