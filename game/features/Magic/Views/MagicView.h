#pragma once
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

    // Points in the view's own space, so the circle travels with it.
    static void DrawCircle(Engine::LineRenderer& line, float radius, int vertexCount, float y);
    static void SetLineColor(Engine::LineRenderer& line, glm::vec4 color);
    // All bounds included: (min x, max x, min z, max z).
    static bool Contains(glm::vec4 area, glm::vec3 point);

    void DestroyObject();

private:
    static Engine::GameObject* InstantiateObject(const std::string& templateName, const Lane& lane);
    static void RejectTemplate(const std::string& templateName, Engine::GameObject& object);
};

}  // namespace Vosk::Magic::Runtime
