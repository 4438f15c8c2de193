#pragma once
#include <string>

#include <glm/glm.hpp>

#include "vosk/engine/GameObject.h"
#include "vosk/engine/Input.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Screen.h"
#include "vosk/engine/Time.h"
#include "vosk/engine/ui/Canvas.h"
#include "vosk/engine/ui/EventSystem.h"
#include "vosk/engine/ui/GraphicRaycaster.h"
#include "vosk/engine/ui/Image.h"
#include "vosk/engine/ui/RectTransform.h"

namespace Vosk::Tests {

// The centre of the scene's screen: canvas point (0, 0).
inline const glm::vec2 SCREEN_CENTRE{270.0f, 480.0f};

// A 540 × 960 screen (half the reference size, so one canvas unit is half a
// pixel), an event system and helpers to put rectangles on canvases.
class UITestScene {
public:
    UITestScene() {
        Engine::Screen::SetSize(540, 960);
        system = scene.CreateGameObject("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }

    Engine::UI::Canvas* AddCanvas(const std::string& name, int sortingOrder, bool hittable = true) {
        Engine::GameObject* object = scene.CreateGameObject(name);
        object->SetLayer(Engine::UI::UI_LAYER);
        auto* canvas = object->AddComponent<Engine::UI::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        if (hittable) object->AddComponent<Engine::UI::GraphicRaycaster>();
        return canvas;
    }

    // A rectangle under `parent`, in its parent's units: centre and size, anchored at the parent's centre.
    Engine::GameObject* AddRect(const std::string& name, Engine::Transform& parent, const glm::vec2& centre,
                                const glm::vec2& size) {
        Engine::GameObject* object = scene.CreateGameObject(name, &parent);
        object->SetLayer(Engine::UI::UI_LAYER);
        auto* rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        return object;
    }

    Engine::UI::Image* AddImage(const std::string& name, Engine::Transform& parent, const glm::vec2& centre,
                                const glm::vec2& size) {
        return AddRect(name, parent, centre, size)->AddComponent<Engine::UI::Image>();
    }

    // One frame of the parts under test: input edges, Update (the event system
    // first, it was made first), LateUpdate (canvas layout).
    void Frame() {
        Engine::Time::Advance(1.0f / 60.0f);
        scene.Update();
        scene.LateUpdate();
        scene.ReleaseDestroyed();
        Engine::Input::BeginFrame();
    }
    void Press(const glm::vec2& at) {
        Engine::Input::Press(at);
        Frame();
    }
    void Release(const glm::vec2& at) {
        Engine::Input::Release(at);
        Frame();
    }
    void Tap(const glm::vec2& at) {
        Press(at);
        Release(at);
    }
    void Type(const std::string& text) {
        Engine::Input::TypeText(text);
        Frame();
    }
    void Key(const std::string& key) {
        Engine::Input::KeyDown(key);
        Frame();
        Engine::Input::KeyUp(key);
    }

    Engine::Scene scene;
    Engine::UI::EventSystem* system = nullptr;
};

}  // namespace Vosk::Tests
