/*
 * Tracks whether a grid cell is taken and shows that with a marker object parented to the cell.
 * The marker is made when first needed, or ahead of time by PrepareTakenMarker, and from then on
 * is switched on and off. InitStatic must supply the settings before either happens.
 */
#include "features/Gates/GridCell.h"

#include <cassert>
#include <memory>

#include "features/Gates/GridCellSettings.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/MeshRenderer.h"
#include "vosk/engine/Scene.h"

namespace Vosk::Gates::Runtime {

namespace {
// Returns a reference to the pointer itself, which lets InitStatic assign through it.
const GridCellSettings*& Settings() {
    static const GridCellSettings* settings = nullptr;
    return settings;
}
}  // namespace

void GridCell::InitStatic(const GridCellSettings* settings) { Settings() = settings; }

// The side is read from the name once; renaming the object later does not change it.
GridCell::GridCell(Engine::Transform* transform)
    : _transform(transform), _isPlayer(transform->gameObject().Name().find("Player") != std::string::npos) {}

glm::vec3 GridCell::Position() const { return _transform->Position(); }

void GridCell::SetIsTaken(bool value) {
    _isTaken = value;
    // Freeing a cell without a marker also makes one, which the next line hides.
    if (!_takenMarker) _takenMarker = CreateTakenMarker();
    _takenMarker->SetActive(value);
}

void GridCell::PrepareTakenMarker() {
    if (_takenMarker) return;
    _takenMarker = CreateTakenMarker();
    // Follows the current state, so a cell already taken gets a visible marker.
    _takenMarker->SetActive(_isTaken);
}

// A copy of the cell's own look, lifted and scaled, in the side's colour.
Engine::GameObject* GridCell::CreateTakenMarker() const {
    assert(Settings() && "GridCell::InitStatic runs before any cell is taken");
    const GridCellSettings& settings = *Settings();
    Engine::GameObject& cell = _transform->gameObject();
    Engine::GameObject* marker = cell.scene().CreateGameObject(cell.Name() + " Taken", _transform);
    marker->SetLayer(cell.Layer());
    marker->transform().SetLocalScale(glm::vec3(settings.Size()));
    marker->transform().SetLocalPosition({0.0f, settings.YPosition(), 0.0f});
    const auto* cellRenderer = cell.GetComponent<Engine::MeshRenderer>();
    // Each marker has a material of its own, so its colour can be set without touching the cell's
    // or another marker's.
    auto material = std::make_shared<Engine::Material>(settings.Material(), "GridCellTaken");
    material->SetMainColor(_isPlayer ? settings.PlayerColor() : settings.EnemyColor());
    marker->AddComponent<Engine::MeshRenderer>(cellRenderer ? cellRenderer->mesh : Engine::MeshKind::Plane,
                                               std::move(material));
    return marker;
}

}  // namespace Vosk::Gates::Runtime
