/*
 * Assembles the start scene from code. The sprites and UI templates are registered first, then the
 * objects are created between BeginBuild and EndBuild, and the installer is handed the
 * configuration, camera and runner before EndBuild closes the build. The camera's pose and look
 * come from the configuration when it has camera settings.
 */
#include "installers/StartScene.h"

#include <glm/gtc/quaternion.hpp>

#include "content/Console/ConsoleTemplates.h"
#include "content/Sprites/GameSprites.h"
#include "content/UI/FightHUDTemplates.h"
#include "content/UI/FightScreenTemplates.h"
#include "content/UI/MenuTemplates.h"
#include "core/VoskRoutines/RoutineRunner.h"
#include "installers/AppConfig.h"
#include "installers/AppInstaller.h"
#include "services/Camera/CameraServiceSettings.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/ui/EventSystem.h"

namespace Vosk::Installers::Runtime {
namespace {

// Turned about z, then x, then y, as designers read Euler angles: x tips the view down.
glm::quat FromEulerDegrees(const glm::vec3& degrees) {
    // The settings hold degrees, while glm::angleAxis takes radians.
    const glm::vec3 r = glm::radians(degrees);
    // A quaternion product applies its rightmost factor first, so these factors read in reverse
    // order of the turns; swapping them can change the view once more than one angle is nonzero.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The camera service records this pose as the camera's resting place when it is injected.
void PlaceCamera(Engine::Camera& camera, const Services::Runtime::CameraServiceSettings& settings) {
    camera.transform().SetPosition(settings.CameraPosition());
    camera.transform().SetRotation(FromEulerDegrees(settings.CameraRotation()));
    camera.SetFieldOfView(settings.FieldOfView());
    camera.SetBackgroundColor(settings.BackgroundColor());
}

}  // namespace

AppInstaller* BuildStartScene(Engine::Scene& scene, AppConfig* appConfig) {
    Content::Runtime::GameSprites::Register();
    Content::Runtime::ConsoleTemplates::Register();
    Content::Runtime::FightHUDTemplates::Register();
    Content::Runtime::FightScreenTemplates::Register();
    Content::Runtime::MenuTemplates::Register();
    scene.BeginBuild();
    auto* installer = scene.CreateGameObject("AppInstaller")->AddComponent<AppInstaller>();

    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    // With no configuration or no camera settings the camera keeps the values it was created with,
    // and the scene is still built.
    if (appConfig && appConfig->CameraSettings()) PlaceCamera(*camera, *appConfig->CameraSettings());

    auto* runner = scene.CreateGameObject("RoutineRunner")->AddComponent<Core::Runtime::RoutineRunner>();
    scene.CreateGameObject("EventSystem")->AddComponent<Engine::UI::EventSystem>();

    installer->SetSceneReferences(appConfig, camera, runner);
    scene.EndBuild();
    return installer;
}

}  // namespace Vosk::Installers::Runtime
