/*
 * Checks that the ray from the camera through the pointer is cut at the requested height, with a
 * camera ten units up looking straight down.
 */
#include <gtest/gtest.h>

#include "core/Helpers/CameraHelper.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Screen.h"

using namespace Vosk::Engine;

TEST(CameraHelper, PointerRayMeetsTheGivenHeight) {
    Scene scene;
    Screen::SetSize(540, 960);
    GameObject* object = scene.CreateGameObject("camera");
    auto* camera = object->AddComponent<Camera>();
    object->transform().SetPosition({0, 10, 0});
    object->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));  // straight down
    // This is the middle of the 540 by 960 screen, so the ray runs along the camera's axis and
    // meets height 0 at the origin.
    Input::Move({270, 480});
    const glm::vec3 ground = Vosk::Core::Runtime::CameraHelper::GetMouseWorldPositionAtY(*camera, 0);
    EXPECT_NEAR(ground.x, 0, 1e-4);
    EXPECT_NEAR(ground.y, 0, 1e-4);
    EXPECT_NEAR(ground.z, 0, 1e-4);
    const glm::vec3 raised = Vosk::Core::Runtime::CameraHelper::GetMouseWorldPositionAtY(*camera, 2);
    EXPECT_NEAR(raised.y, 2, 1e-4);
}
