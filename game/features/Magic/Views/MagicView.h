#pragma once
#include <optional>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/Components/View.h"
#include "vosk/engine/GameObject.h"
#include "vosk/engine/Ref.h"

namespace Vosk::Engine {
class LineRenderer;
class Transform;
}  // namespace Vosk::Engine

namespace Vosk::Maps::Runtime {
class HighlightedGroundView;
}

namespace Vosk::Magic::Runtime {

// The base of the scene objects that stand for a magic card on the field.
class MagicView : public Core::Runtime::View {
public:
    bool IsInside() const { return _isInside; }
    bool IsPlayerPerforming() const { return _isPlayerPerforming; }
    glm::vec4 DropArea() const { return _dropArea; }

protected:
    MagicView() = default;

    // The wall and the ground highlight of the current map, as every kind of view keeps them.
    struct Lane {
        Engine::Ref<Engine::GameObject> wall;
        Engine::Ref<Maps::Runtime::HighlightedGroundView> highlight;

        void SetWall(Engine::Transform* wallTransform);
        void SetHighlight(Maps::Runtime::HighlightedGroundView* highlightedGroundView);
        // The wall's z; false once the map it stood on is gone.
        bool WallZ(float& z) const;
        // Views live under the map, so unloading it takes any that are still out with it.
        Engine::Transform* Parent() const;
        void Highlight(glm::vec4 area) const;
        void HideHighlight() const;
    };

    // The template's object with its view, or nothing (and a log line) when the template
    // is unknown or carries no such view.
    template <class T>
    static T* Instantiate(const std::string& templateName, const Lane& lane) {
        Engine::GameObject* object = InstantiateObject(templateName, lane);
        if (!object) return nullptr;
        if (T* view = object->GetComponent<T>()) return view;
        RejectTemplate(templateName, *object);
        return nullptr;
    }

    // The circle the player's drag draws around the point.
    struct RangeCircle {
        float sqrRange;
        int vertexCount;
        float y;
    };
    // The circle's colour where the point may be dropped, and where it may not.
    struct RingColors {
        glm::vec4 inside;
        glm::vec4 outside;
    };

    // Set by the template.
    void SetRangeLine(Engine::LineRenderer* lineRenderer);
    // The player's drag rings the point; the opponent's drag is never seen.
    void StartDrag(bool isPlayerPerforming, RangeCircle circle);
    // Moves the view to the point. The opponent's view may drop anywhere; for the player's,
    // the ring takes the colour of whether the point lies in the area and the ground shows
    // the area. No area (no map, so no lane) allows nothing.
    void FollowDrag(glm::vec3 point, const Lane& lane, std::optional<glm::vec4> area, RingColors colors);
    // Beyond the wall: from the wall itself on up to maxZ.
    void FollowBeyondWall(glm::vec3 point, const Lane& lane, float minX, float maxX, float maxZ, RingColors colors);
    // The highlight is the player's drag; an opponent's drop must not take it away mid-drag.
    void EndDrag(const Lane& lane) const;
    void HideRangeLine();

    void DestroyObject();

private:
    // Points in the view's own space, so the circle travels with it.
    static void DrawCircle(Engine::LineRenderer& line, float radius, int vertexCount, float y);
    // All bounds included: (min x, max x, min z, max z).
    static bool Contains(glm::vec4 area, glm::vec3 point);
    static Engine::GameObject* InstantiateObject(const std::string& templateName, const Lane& lane);
    static void RejectTemplate(const std::string& templateName, Engine::GameObject& object);

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    bool _isPlayerPerforming = false;
    bool _isInside = false;
    glm::vec4 _dropArea{0.0f};
};

}  // namespace Vosk::Magic::Runtime
