/*
 * Checks the camera against the records that configure it, then checks what it shows. Both tests
 * start a headless game in a fight and read their expected values from the same JSON records as
 * the shipped content. The framing test places each cannon by hand, projects its mesh corners to
 * screen pixels and compares them with the screen's edges.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "features/Map/MapView.h"
#include "features/Unit/UnitSpawnerView.h"
#include "installers/AppInstaller.h"
#include "services/Camera/CameraService.h"
#include "services/Map/MapService.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/Transform.h"

using Vosk::Engine::Camera;
using Vosk::Tests::TempDir;

namespace {

// Reads the record afresh from the source assets, so an edited setting changes the expected value
// without a change to the test.
nlohmann::json Record(const std::string& name) {
    return nlohmann::json::parse(Vosk::Tests::ReadFile(std::string(WALLRUSH_SOURCE_ASSETS) + "/config/" + name + ".json"));
}

// The const index operator does not check bounds, so the array must hold at least three numbers.
glm::vec3 Vec3(const nlohmann::json& values) { return {values[0].get<float>(), values[1].get<float>(), values[2].get<float>()}; }

// The shipped game headless, in a fight, on the portrait screen the window opens with.
struct FramingFixture {
    // A constructor cannot use the ASSERT macros, which return from the function, so the outcome
    // is kept in started and each test asserts it first.
    FramingFixture() {
        Vosk::App::GameOptions options = Vosk::Tests::HeadlessGameOptions(dir.Path(), 2);
        options.fight = true;
        game = std::make_unique<Vosk::App::Game>(options);
        std::string error;
        started = game->Start(backend, error);
        EXPECT_TRUE(started) << error;
    }

    // The reference cast throws if the service has another type; the map must be loaded, since its
    // pointer is dereferenced.
    Vosk::Maps::Runtime::MapView& Map() const {
        return *dynamic_cast<Vosk::Services::Runtime::MapService&>(*game->Installer().MapService()).MapView();
    }

    // Members are destroyed in reverse order, so the game goes before the backend and the
    // directory it was started with.
    TempDir dir;
    Vosk::Engine::HeadlessBackend backend;
    std::unique_ptr<Vosk::App::Game> game;
    bool started = false;
};

// Every corner of every mesh of the object, in screen pixels.
std::vector<glm::vec3> SeenCorners(Vosk::Engine::GameObject& object) {
    std::vector<glm::vec3> corners;
    for (Vosk::Engine::MeshRenderer* mesh : object.GetComponentsInChildren<Vosk::Engine::MeshRenderer>()) {
        const glm::mat4 model = mesh->transform().LocalToWorldMatrix();
        // Each mesh counts as a box from -0.5 to 0.5 about its own origin, which the model matrix
        // scales, turns and places. One mesh gives eight points, three give 24.
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f})
                    corners.push_back(Camera::Main()->WorldToScreenPoint(glm::vec3(model * glm::vec4(x, y, z, 1.0f))));
    }
    return corners;
}

}  // namespace

TEST(CameraFraming, TheStartSceneCameraRestsWhereItsSettingsRecordPutsIt) {
    FramingFixture f;
    ASSERT_TRUE(f.started);
    const nlohmann::json settings = Record("CFG_CameraServiceSettings");
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform().Position(), Vec3(settings["_cameraPosition"]));
    const glm::vec3 forward = camera->transform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // Turning about the vertical axis leaves forward.y alone, so this reads the pitch only: a
    // forward.y of -0.5 means 30 degrees down.
    EXPECT_NEAR(glm::degrees(std::asin(-forward.y)), settings["_cameraRotation"][0].get<float>(), 1e-3f)
        << "looking down the lane by the record's pitch";
    EXPECT_FLOAT_EQ(camera->FieldOfView(), settings["_fieldOfView"].get<float>());
    const auto& cameraService = dynamic_cast<Vosk::Services::Runtime::CameraService&>(*f.game->Installer().CameraService());
    EXPECT_EQ(cameraService.OriginalPosition(), Vec3(settings["_cameraPosition"])) << "a shake ends there";
}

// Portrait and narrow: the cannons wander to either side of the lane and must stay in the picture.
TEST(CameraFraming, BothCannonsStayWhollyInThePictureWhereverTheyWander) {
    FramingFixture f;
    ASSERT_TRUE(f.started);
    // The limits below are written as 540 and 960, so the screen size must be settled first.
    ASSERT_EQ(Vosk::Engine::Screen::Width(), 540);
    ASSERT_EQ(Vosk::Engine::Screen::Height(), 960);
    const float maxX = Record("CFG_UnitSpawnerViewSettings")["_maxXPosition"].get<float>();
    for (Vosk::Units::Runtime::UnitSpawnerView* cannon : {f.Map().UnitSpawnerView(), f.Map().EnemyUnitSpawnerView()}) {
        ASSERT_NE(cannon, nullptr);
        for (float x : {-maxX, 0.0f, maxX}) {
            glm::vec3 position = cannon->transform().Position();
            position.x = x;
            // No frame runs between placing the cannon and projecting it, so the game cannot move
            // it away from the tested x.
            cannon->transform().SetPosition(position);
            for (const glm::vec3& p : SeenCorners(cannon->gameObject())) {
                // A point behind the camera can still project to pixels inside the screen, so
                // depth needs its own check.
                EXPECT_GT(p.z, 0.0f) << cannon->gameObject().Name() << " at x " << x << " is behind the camera";
                EXPECT_TRUE(p.x >= 0.0f && p.x <= 540.0f && p.y >= 0.0f && p.y <= 960.0f)
                    << cannon->gameObject().Name() << " at x " << x << " shows a corner at (" << p.x << ", " << p.y << ")";
            }
        }
    }
}
