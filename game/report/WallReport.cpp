/*
 * Reports the wall of the current scene as JSON.
 */
#include "report/WallReport.h"

#include "features/Map/WallView.h"
#include "vosk/engine/Scene.h"
#include "vosk/engine/Transform.h"

namespace Vosk::Report {

nlohmann::ordered_json WallSection() {
    // This check comes before Current() is asked for; without a scene the section is JSON null.
    if (!Engine::Scene::HasCurrent()) return nullptr;
    const auto* wall = Engine::Scene::Current().FindObjectOfType<Maps::Runtime::WallView>();
    if (!wall) return nullptr;
    return {{"z", wall->transform().Position().z}, {"score", wall->GetNormalizedScore()}};
}

}  // namespace Vosk::Report
