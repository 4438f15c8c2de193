/*
 * Gives the magic views their shared drag behaviour. A view is instantiated from a template under
 * the map, StartDrag stores whose drag it is and draws or hides the range ring, FollowDrag moves
 * the view and decides whether its point is inside the drop area, and EndDrag puts the ground
 * highlight away. StartDrag has to come before the follow calls, because they branch on the side
 * it stores.
 */
#include "features/Magic/Views/MagicView.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "features/Map/HighlightedGroundView.h"
#include "vosk/engine/LineRenderer.h"
#include "vosk/engine/Log.h"
#include "vosk/engine/Material.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Templates.h"

namespace Vosk::Magic::Runtime {

void MagicView::Lane::SetWall(Engine::Transform* wallTransform) {
    wall = wallTransform ? &wallTransform->gameObject() : nullptr;
}

void MagicView::Lane::SetHighlight(Maps::Runtime::HighlightedGroundView* highlightedGroundView) {
    highlight = highlightedGroundView;
}

// Leaves z untouched when there is no wall, so the caller's starting value survives.
bool MagicView::Lane::WallZ(float& z) const {
    if (!wall) return false;
    z = wall->transform().Position().z;
    return true;
}

Engine::Transform* MagicView::Lane::Parent() const { return wall ? wall->transform().Parent() : nullptr; }

void MagicView::Lane::Highlight(glm::vec4 area) const {
    if (highlight) highlight->HighlightArea(area);
}

void MagicView::Lane::HideHighlight() const {
    if (highlight) highlight->Hide();
}

Engine::GameObject* MagicView::InstantiateObject(const std::string& templateName, const Lane& lane) {
    return Engine::Templates::Instantiate(templateName, lane.Parent());
}

// The object already stands in the scene when its missing component is noticed, so it is destroyed
// here rather than left behind.
void MagicView::RejectTemplate(const std::string& templateName, Engine::GameObject& object) {
    Engine::Log::Error("Template " + templateName + " is not a view of its magic");
    object.scene().Destroy(&object);
}

// The points stop one step short of the full turn because the loop flag closes the line: 4
// vertices at radius 2 give (2, y, 0), (0, y, 2), (-2, y, 0) and (0, y, -2). The count must not be
// negative, since the cast would make it a huge size.
void MagicView::DrawCircle(Engine::LineRenderer& line, float radius, int vertexCount, float y) {
    std::vector<glm::vec3> points(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const float a = static_cast<float>(i) * glm::two_pi<float>() / static_cast<float>(vertexCount);
        points[static_cast<std::size_t>(i)] = glm::vec3(std::cos(a) * radius, y, std::sin(a) * radius);
    }
    line.useWorldSpace = false;
    line.loop = true;
    line.SetPositions(std::move(points));
}

bool MagicView::Contains(glm::vec4 area, glm::vec3 point) {
    return area.x <= point.x && point.x <= area.y && area.z <= point.z && point.z <= area.w;
}

void MagicView::SetRangeLine(Engine::LineRenderer* lineRenderer) { _lineRenderer = lineRenderer; }

void MagicView::StartDrag(bool isPlayerPerforming, RangeCircle circle) {
    _isPlayerPerforming = isPlayerPerforming;
    if (!_lineRenderer) return;
    if (isPlayerPerforming) {
        // The circle carries a squared radius, so a value of 9 draws a ring of radius 3.
        DrawCircle(*_lineRenderer, std::sqrt(circle.sqrRange), circle.vertexCount, circle.y);
    } else {
        _lineRenderer->SetEnabled(false);
    }
}

void MagicView::FollowDrag(glm::vec3 point, const Lane& lane, std::optional<glm::vec4> area, RingColors colors) {
    transform().SetPosition(point);
    if (!_isPlayerPerforming) {
        _isInside = true;
        return;
    }
    // Without an area the highlight receives a zero rectangle, which HighlightedGroundView takes
    // as nothing to show.
    _dropArea = area.value_or(glm::vec4(0.0f));
    _isInside = area && Contains(*area, point);
    if (_lineRenderer) _lineRenderer->material()->SetColor("_Color", _isInside ? colors.inside : colors.outside);
    lane.Highlight(_dropArea);
}

void MagicView::FollowBeyondWall(glm::vec3 point, const Lane& lane, float minX, float maxX, float maxZ,
                                 RingColors colors) {
    float wallZ = 0.0f;
    std::optional<glm::vec4> area;
    // With x from -4 to 4, the wall at z 0.5 and maxZ 10 the area is (-4, 4, 0.5, 10), so a point
    // exactly on the wall's z still counts as inside.
    if (lane.WallZ(wallZ)) area = glm::vec4(minX, maxX, wallZ, maxZ);
    FollowDrag(point, lane, area, colors);
}

void MagicView::EndDrag(const Lane& lane) const {
    if (_isPlayerPerforming) lane.HideHighlight();
}

void MagicView::HideRangeLine() {
    if (_lineRenderer) _lineRenderer->SetEnabled(false);
}

void MagicView::DestroyObject() {
    if (IsAlive()) gameObject().scene().Destroy(&gameObject());
}

}  // namespace Vosk::Magic::Runtime
