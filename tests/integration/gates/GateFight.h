#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/Game.h"
#include "cheat-console/CheatConsole.h"
#include "content/UI/UIFactory.h"
#include "features/Gates/Gate.h"
#include "features/Gates/GateModel.h"
#include "features/Gates/GridCell.h"
#include "features/Gates/GridRowView.h"
#include "features/Gates/GridView.h"
#include "installers/AppInstaller.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/Cards/CardService.h"
#include "services/EnemyAI/IEnemyAiService.h"
#include "services/Gates/GateService.h"
#include "services/Gates/GateServiceSettings.h"
#include "services/Map/MapService.h"
#include "services/Unit/IUnitService.h"
#include "features/Map/MapView.h"
#include "support/FingerBackend.h"
#include "support/HeadlessGameOptions.h"
#include "support/TestSupport.h"
#include "vosk/engine/Camera.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/HeadlessBackend.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/Image.h"

namespace Vosk::Tests {

// The real game in a fight with the shipped content, the cannons switched off so that only
// the units a test spawns walk the lane, the opponent held back as the tutorial holds it so
// that only the gates a test places stand on the lane, and a panel over the bottom of the
// screen standing in for the card hand.
struct GateFight {
    static constexpr float CARD_AREA_HEIGHT = 150.0f;

    GateFight() {
        App::GameOptions options = HeadlessGameOptions(dir.Path(), 5);
        options.fight = true;
        game = std::make_unique<App::Game>(options);
        std::string error;
        started = game->Start(backend, error);
        if (!started) return;
        // The opponent sits these fights out: every gate on the field is the test's own.
        game->Installer().EnemyAiService()->HandleTutorialStarted();
        game->Installer().UnitService()->HandleTutorialStepFinished(0);
        game->Installer().EnemyAiService()->HandleTutorialStarted();
        BuildCardArea();
        game->RunFrame();
    }

    Services::Runtime::GateService& Gates() const {
        return dynamic_cast<Services::Runtime::GateService&>(*game->Installer().GateService());
    }
    Services::Runtime::CardService& Cards() const {
        return dynamic_cast<Services::Runtime::CardService&>(*game->Installer().CardService());
    }
    Services::Runtime::IUnitService& Battle() const { return *game->Installer().UnitService(); }
    Services::Runtime::MapService& Map() const {
        return dynamic_cast<Services::Runtime::MapService&>(*game->Installer().MapService());
    }
    const Services::Runtime::GateServiceSettings& Settings() const {
        return *Gates().Settings();
    }
    Gates::Runtime::GateModel* Model(Gates::Runtime::GateType type) const {
        for (Gates::Runtime::GateModel* model : Settings().Models()) {
            if (model->Type() == type) return model;
        }
        return nullptr;
    }
    std::vector<Gates::Runtime::GridCell>& PlayerRow(int row) const {
        return Map().MapView()->GridView()->PlayerRows()[static_cast<std::size_t>(row)]->GridCells();
    }
    std::vector<Gates::Runtime::GridCell>& EnemyRow(int row) const {
        return Map().MapView()->GridView()->EnemyRows()[static_cast<std::size_t>(row)]->GridCells();
    }

    // Where the finger goes for the carried gate to show over `world`.
    glm::vec2 FingerFor(glm::vec3 world) const {
        const glm::vec3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        return glm::vec2(screen) - Settings().GateDragScreenOffset();
    }
    // Where the finger goes to touch `world` itself.
    glm::vec2 Over(glm::vec3 world) const { return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(world)); }
    static glm::vec2 OverCardArea() { return {270.0f, CARD_AREA_HEIGHT * 0.5f}; }

    void Press(glm::vec2 at) { Touch([at] { Engine::Input::Press(at); }); }
    void Move(glm::vec2 to) { Touch([to] { Engine::Input::Move(to); }); }
    void Release(glm::vec2 at) { Touch([at] { Engine::Input::Release(at); }); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->RunFrame();
    }

    // A bought gate carried to `cell`'s window and let go there.
    Gates::Runtime::Gate* BuyAndPlace(Gates::Runtime::GateType type, const Gates::Runtime::GridCell& cell) {
        Gates().BuyGate(Model(type));
        Gates::Runtime::Gate* gate = Gates().MouseGate();
        const glm::vec2 finger = FingerFor(cell.Position());
        Press(OverCardArea());
        Move(finger);
        Release(finger);
        return gate;
    }

    TempDir dir;
    FingerBackend backend;
    std::unique_ptr<App::Game> game;
    bool started = false;

private:
    void Touch(std::function<void()> touch) {
        backend.Queue(std::move(touch));
        game->RunFrame();
    }

    void BuildCardArea() {
        Engine::UI::Canvas* canvas = Content::Runtime::UIFactory::Canvas(game->Installer().gameObject().scene(),
                                                                         "CardAreaCanvas", 10);
        Engine::UI::Image* area =
            Content::Runtime::UIFactory::Image(&canvas->transform(), "CardArea", glm::vec4(0.1f, 0.1f, 0.1f, 0.8f));
        // The canvas scales from 1080 × 1920 to the 540 × 960 screen: reference units are twice the pixels.
        Content::Runtime::UIFactory::Place(area->gameObject(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f},
                                           {0.0f, CARD_AREA_HEIGHT * 2.0f});
    }
};

// A console line, as a designer would type it.
inline void Console(const std::string& line) { CheatConsole::Runtime::CheatConsole::ExecuteCommand(line); }

}  // namespace Vosk::Tests
