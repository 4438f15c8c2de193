/*
 * Plays clips through Web Audio by pairing a small C++ class with JavaScript functions that share
 * one page-wide object, Module.wallrushAudio. The constructor creates that object and the
 * destructor removes it, so only one device should exist at a time. Play uploads the clip on first
 * use, then starts a source under a voice number by which later calls find it. A voice leaves the
 * map when it ends, is stopped or has its clip released.
 */
#include "web/WebAudioDevice.h"

#include <algorithm>

#include <emscripten.h>

#include "vosk/engine/AudioClip.h"

namespace {

// Voices and clips are named by their numbers (doubles: JavaScript has no
// 64-bit integers, and these never come near 2^53).
EM_JS(void, WebAudioOpen, (), {
    const Context = window.AudioContext || window.webkitAudioContext;
    const audio = {context: Context ? new Context() : null, clips: new Map(), voices: new Map(), started: 0,
                   paused: false, events: ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown']};
    Module.wallrushAudio = audio;
    if (!audio.context) return;
    // Any of these is the player's first touch of the page.
    audio.unlock = function() {
        // An input event that arrives while the device is paused must not undo the suspension.
        if (audio.context.state === 'suspended' && !audio.paused) audio.context.resume();
    };
    for (const type of audio.events) window.addEventListener(type, audio.unlock, {capture: true});
});

// Listeners come off only if given the same function and capture flag they were added with, which
// is why unlock is kept on the object.
EM_JS(void, WebAudioClose, (), {
    const audio = Module.wallrushAudio;
    if (!audio) return;
    delete Module.wallrushAudio;
    if (!audio.context) return;
    for (const type of audio.events) window.removeEventListener(type, audio.unlock, {capture: true});
    for (const voice of audio.voices.values()) voice.source.stop();
    audio.context.close();
});

// Shifting by 2 turns a byte address into an index of 4-byte floats: 4096 becomes 1024. The
// browser's buffer holds its own copy, so it does not depend on the clip's memory afterwards.
EM_JS(void, WebAudioUpload, (double clip, const float* samples, int count, int rate), {
    const audio = Module.wallrushAudio;
    if (!audio.context || count === 0) return;
    const buffer = audio.context.createBuffer(1, count, rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    audio.clips.set(clip, buffer);
});

// Returns 1 only once a source has been started. Without a context no clip is ever stored, so the
// missing buffer ends the call before the context's state is read.
EM_JS(int, WebAudioPlay, (double voice, double clip, float volume, int loop), {
    const audio = Module.wallrushAudio;
    const buffer = audio.clips.get(clip);
    if (!buffer || (audio.context.state !== 'running' && !loop)) return 0;
    const source = audio.context.createBufferSource();
    const gain = audio.context.createGain();
    source.buffer = buffer;
    source.loop = !!loop;
    gain.gain.value = volume;
    source.connect(gain).connect(audio.context.destination);
    source.onended = function() {
        // This also fires after an explicit stop, when the entry is already gone; comparing
        // sources keeps it from removing an entry that is not its own.
        if (audio.voices.get(voice) && audio.voices.get(voice).source === source) audio.voices.delete(voice);
    };
    audio.voices.set(voice, {source: source, gain: gain, clip: clip, volume: volume});
    source.start();
    audio.started++;
    return 1;
});

// A voice that has already ended is no longer in the map, so a late stop does nothing.
EM_JS(void, WebAudioStop, (double voice), {
    const audio = Module.wallrushAudio;
    const playing = audio.voices.get(voice);
    if (!playing) return;
    audio.voices.delete(voice);
    playing.source.stop();
});

EM_JS(void, WebAudioSetVolume, (double voice, float volume), {
    const playing = Module.wallrushAudio.voices.get(voice);
    if (!playing) return;
    playing.gain.gain.value = volume;
    playing.volume = volume;
});

EM_JS(void, WebAudioRelease, (double clip), {
    const audio = Module.wallrushAudio;
    const ending = [];
    audio.voices.forEach(function(playing, voice) {
        if (playing.clip === clip) ending.push(voice);
    });
    for (const voice of ending) {
        audio.voices.get(voice).source.stop();
        audio.voices.delete(voice);
    }
    audio.clips.delete(clip);
});

// Back from hidden, the context resumes only if the player had touched the
// page before; otherwise the first touch still starts it.
EM_JS(void, WebAudioSetPaused, (int paused), {
    const audio = Module.wallrushAudio;
    audio.paused = !!paused;
    if (!audio.context || audio.context.state === 'closed') return;
    if (paused) {
        audio.context.suspend();
    } else if (navigator.userActivation && navigator.userActivation.hasBeenActive) {
        audio.context.resume();
    }
});

}  // namespace

namespace Vosk::Engine::Web {

WebAudioDevice::WebAudioDevice() { WebAudioOpen(); }

WebAudioDevice::~WebAudioDevice() { WebAudioClose(); }

// Samples are copied into the browser once per clip, at the clip's own rate;
// the browser resamples to the speakers'.
void WebAudioDevice::Upload(const AudioClip& clip) {
    if (!_uploaded.insert(clip.Id()).second) return;
    WebAudioUpload(static_cast<double>(clip.Id()), clip.Samples().data(), static_cast<int>(clip.Samples().size()),
                   clip.SampleRate());
}

AudioDevice::Voice WebAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Upload(clip);
    const Voice voice = _nextVoice;
    if (!WebAudioPlay(static_cast<double>(voice), static_cast<double>(clip.Id()), std::clamp(volume, 0.0f, 1.0f),
                      loop ? 1 : 0)) {
        return NO_VOICE;
    }
    // A number is used up only on success: if voice 5 is refused, the next Play tries 5 again.
    ++_nextVoice;
    return voice;
}

void WebAudioDevice::Stop(Voice voice) { WebAudioStop(static_cast<double>(voice)); }

void WebAudioDevice::SetVolume(Voice voice, float volume) {
    // Out-of-range volumes are clamped as in Play, so 1.5 is heard as 1.
    WebAudioSetVolume(static_cast<double>(voice), std::clamp(volume, 0.0f, 1.0f));
}

void WebAudioDevice::ReleaseClip(const AudioClip& clip) {
    // Forgetting the id lets a later Play upload the clip again.
    if (_uploaded.erase(clip.Id())) WebAudioRelease(static_cast<double>(clip.Id()));
}

void WebAudioDevice::SetPaused(bool paused) { WebAudioSetPaused(paused ? 1 : 0); }

}  // namespace Vosk::Engine::Web
