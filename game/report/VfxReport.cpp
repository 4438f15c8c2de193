/*
 * Builds a JSON summary of the effect pools, with a live total beside one entry per template name.
 */
#include "report/VfxReport.h"

#include "vfx/VfxView.h"

namespace Vosk::Report {

nlohmann::ordered_json VfxSection() {
    nlohmann::ordered_json templates = nlohmann::ordered_json::object();
    int live = 0;
    for (const auto& pool : Vfx::Runtime::VfxView::Pools()) {
        // With 10 created and 7 idle, 3 are live.
        const int poolLive = pool.created - pool.idle;
        live += poolLive;
        templates[pool.templateName] = {
            {"created", pool.created}, {"idle", pool.idle}, {"live", poolLive}, {"spawned", pool.spawned}};
    }
    return {{"live", live}, {"templates", templates}};
}

}  // namespace Vosk::Report
