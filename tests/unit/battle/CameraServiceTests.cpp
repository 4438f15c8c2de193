/*
 * Shakes a camera in a bare scene and compares its local position with its resting place after
 * hand-made ticks. CameraShake starts a routine, and VoskRoutineRunner::Tick moves it on, so no
 * time passes between ticks. The random source and the runner are static, which is why the fixture
 * seeds one and initialises the other before anything else.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "core/VoskRoutines/VoskRoutineRunner.h"
#include "services/Camera/CameraService.h"
#include "services/Input/MockInputService.h"
#include "support/RecordFromJson.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Random.h"
#include "vosk/engine/Scene.h"

using namespace Vosk::Services::Runtime;
using Vosk::Core::Runtime::VoskRoutineRunner;

namespace {

struct CameraFixture {
    CameraFixture() {
        Vosk::Engine::Random::InitState(7);
        VoskRoutineRunner::Init();
        Vosk::Tests::ReadRecord(settings, R"({"_cameraShakeDuration": 1.0, "_cameraShakeMagnitude": 0.5})");
        Vosk::Engine::GameObject* object = scene.CreateGameObject("Main Camera");
        // Position and field of view are set before the injection hook below, because that is when
        // the service takes them as its defaults.
        object->transform().SetLocalPosition(rest);
        camera = object->AddComponent<Vosk::Engine::Camera>();
        camera->SetFieldOfView(50.0f);
        Vosk::Core::Runtime::InjectedFields fields;
        service.DeclareInjectedFields(fields);
        // Slot numbers follow the order in which the service declares its fields.
        fields.Fields()[0].setRaw(static_cast<IInputService*>(&input));
        fields.Fields()[1].setRaw(camera);
        fields.Fields()[2].setRaw(&settings);
        service.HandleDependenciesInjected();
    }

    glm::vec3 Position() const { return camera->transform().LocalPosition(); }

    Vosk::Engine::Scene scene;
    MockInputService input;
    CameraServiceSettings settings;
    Vosk::Engine::Camera* camera = nullptr;
    CameraService service;
    const glm::vec3 rest{0.0f, 14.0f, -18.0f};
};

}  // namespace

TEST(CameraService, RemembersTheRestingPlaceAndFieldOfViewAtInjection) {
    CameraFixture f;
    EXPECT_EQ(f.service.OriginalPosition(), f.rest);
    EXPECT_FLOAT_EQ(f.service.DefaultFOV(), 50.0f);
}

TEST(CameraService, AShakeStaysWithinTheMagnitudeSidewaysAndUpAndEndsAtRest) {
    CameraFixture f;
    f.service.CameraShake();
    bool moved = false;
    // Ten ticks of 0.1 add up to the whole duration of 1.0. Rest is checked only after an
    // eleventh, so rounding in the sum cannot decide the result.
    for (int frame = 0; frame < 10; ++frame) {
        VoskRoutineRunner::Tick(0.1f);
        const glm::vec3 offset = f.Position() - f.rest;
        EXPECT_LE(glm::abs(offset.x), 0.5f);
        EXPECT_LE(glm::abs(offset.y), 0.5f);
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
        // Without this, a shake that never moved the camera would pass the limits above.
        moved = moved || offset != glm::vec3(0.0f);
    }
    EXPECT_TRUE(moved);
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(f.Position(), f.rest);
}

TEST(CameraService, ASecondShakeRestartsTheFullDuration) {
    CameraFixture f;
    f.service.CameraShake();
    for (int frame = 0; frame < 8; ++frame) VoskRoutineRunner::Tick(0.1f);
    f.service.CameraShake();
    // By now 1.7 seconds have passed since the first shake, well beyond its end, but only 0.9
    // since the second. The camera must still be off its rest.
    for (int frame = 0; frame < 9; ++frame) VoskRoutineRunner::Tick(0.1f);
    EXPECT_NE(f.Position(), f.rest);
    // The second shake replaces the first routine; two running side by side would both move the
    // camera.
    EXPECT_EQ(VoskRoutineRunner::RunningCount(), 1);

    VoskRoutineRunner::Tick(0.1f);
    VoskRoutineRunner::Tick(0.1f);
    EXPECT_EQ(f.Position(), f.rest);
}
