#pragma once

namespace Vosk::Content::Runtime {

// The template of the audio view.
inline constexpr const char* PFB_AUDIO_VIEW = "PFB_AudioView";

// Makes the game's sounds into the clip library and registers the audio view
// template. Sounds are made once per run, however often this is called.
void RegisterAudioContent();

}  // namespace Vosk::Content::Runtime
