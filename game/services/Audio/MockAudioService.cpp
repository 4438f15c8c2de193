/*
 * Reports music, sounds and vibrations as off whatever was set before, because the setters discard
 * their value; starting the menu music does nothing either.
 */
#include "services/Audio/MockAudioService.h"

namespace Vosk::Services::Runtime {

void MockAudioService::HandleDependenciesInjected() {}

bool MockAudioService::IsMusicOn() const { return false; }

bool MockAudioService::AreSoundsOn() const { return false; }

bool MockAudioService::AreVibrationsOn() const { return false; }

void MockAudioService::PlayMenuMusic() {}

void MockAudioService::SetMusicActive(bool) {}

void MockAudioService::SetSoundsActive(bool) {}

void MockAudioService::SetVibrationsActive(bool) {}

}  // namespace Vosk::Services::Runtime
