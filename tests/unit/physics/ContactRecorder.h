/*
 * Turns trigger and collision callbacks into lines of text, so that a test can compare what an
 * object heard, order included, with a plain list of strings. The callbacks append to one shared
 * list and Take empties it, so the next check sees just what came after.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "vosk/engine/Collider.h"
#include "vosk/engine/Component.h"
#include "vosk/engine/GameObject.h"

namespace Vosk::Tests {

// Writes every physics notice its object hears as "<kind> <other object>".
class ContactRecorder : public Vosk::Engine::Component {
public:
    std::vector<std::string> notices;
    std::function<void(Vosk::Engine::Collider&)> onEnter;

    void OnTriggerEnter(Vosk::Engine::Collider& other) override {
        Record("enter", other);
        // Runs after Record, so a handler that destroys something finds this notice already
        // listed.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Vosk::Engine::Collider& other) override { Record("stay", other); }
    void OnTriggerExit(Vosk::Engine::Collider& other) override { Record("exit", other); }
    void OnCollisionEnter(Vosk::Engine::Collider& other) override { Record("collision", other); }

    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(notices);
        return taken;
    }

private:
    void Record(const char* kind, Vosk::Engine::Collider& other) {
        notices.push_back(std::string(kind) + " " + other.gameObject().Name());
    }
};

}  // namespace Vosk::Tests
