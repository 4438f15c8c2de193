#pragma once

namespace Vosk::Engine {
class Scene;
}

namespace Vosk::Installers::Runtime {

class AppInstaller;
class AppConfig;

// The start scene: the composition root first (so its Update runs before
// everything else), then the main camera, the routine runner and the UI event
// dispatcher. Building it wakes the installer, which starts the game.
AppInstaller* BuildStartScene(Engine::Scene& scene, AppConfig* appConfig);

}  // namespace Vosk::Installers::Runtime
