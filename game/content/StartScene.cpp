/*
 * Puts together the scene the game starts in and returns its installer. Sprites and console
 * templates are registered first, then the objects are created between BeginBuild and EndBuild,
 * and last the installer is given the config, the camera and the routine runner.
 */
#include "content/StartScene.h"

#include "content/Console/ConsoleTemplates.h"
#include "content/Sprites/GameSprites.h"

#include "core/VoskRoutines/RoutineRunner.h"
#include "installers/AppInstaller.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/ui/EventSystem.h"

namespace Vosk::Content {

Installers::Runtime::AppInstaller* BuildStartScene(Engine::Scene& scene, Installers::Runtime::AppConfig* appConfig) {
    // Both registrations come before the build, so the names exist before the first object does.
    Runtime::GameSprites::Register();
    Runtime::ConsoleTemplates::Register();
    scene.BeginBuild();
    auto* installer = scene.CreateGameObject("AppInstaller")->AddComponent<Installers::Runtime::AppInstaller>();

    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    cameraObject->transform().SetPosition({0.0f, 14.0f, -22.0f});
    // The turn tips the +z axis down by 35 degrees. From a height of 14 that line meets y = 0
    // after about 20 units, near z = -2.
    cameraObject->transform().SetRotation(glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0)));

    auto* runner = scene.CreateGameObject("RoutineRunner")->AddComponent<Core::Runtime::RoutineRunner>();
    scene.CreateGameObject("EventSystem")->AddComponent<Engine::UI::EventSystem>();

    // The installer is created first but can be wired only here, once camera and runner exist, and
    // still before the build ends.
    installer->SetSceneReferences(appConfig, camera, runner);
    scene.EndBuild();
    return installer;
}

}  // namespace Vosk::Content
