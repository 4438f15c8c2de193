/*
 * Gathers the magic figures from two kinds of source. Active effects and tornadoes are asked of
 * the effect classes themselves, so they need no installer; casts and refunds come through the
 * card and magic services in its slots. TypeName makes the keys for both activeEffects and casts,
 * so an effect type has the same name in the two.
 */
#include "report/MagicReport.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "features/Cards/Card.h"
#include "features/Magic/Effects/MagicEffect.h"
#include "features/Magic/Effects/TornadoMagicEffect.h"
#include "features/Magic/MagicModel.h"
#include "features/Magic/Views/TornadoView.h"
#include "installers/AppInstaller.h"
#include "services/Cards/ICardService.h"
#include "services/Magic/MagicService.h"

namespace Vosk::Report {
namespace {

using Json = nlohmann::ordered_json;
using Magic::Runtime::MagicEffect;

// "Vosk::Magic::Runtime::HealMagicEffect" -> "HealMagicEffect"
std::string TypeName(const MagicEffect& effect) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, status is not 0 and the raw typeid name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(effect).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(effect).name();
    const auto colon = name.rfind("::");
    // In the example above the last "::" is at index 20, so the short name starts at 22; a name
    // with no namespace is kept whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Json ActiveEffects() {
    Json byType = Json::object();
    for (const MagicEffect* effect : MagicEffect::ActiveEffects()) {
        const std::string type = TypeName(*effect);
        // A type not seen yet reads as 0, so its first effect gives 1 and a second gives 2. Types
        // with no active effect have no key.
        byType[type] = byType.value(type, 0) + 1;
    }
    return byType;
}

Json ActiveTornadoes() {
    int player = 0;
    int enemy = 0;
    for (const auto& view : Magic::Runtime::TornadoMagicEffect::ActiveViews()) {
        if (view) ++(view->IsPlayerPerforming() ? player : enemy);
    }
    return {{"player", player}, {"enemy", enemy}};
}

// Every magic card of the collection, so a type no side has cast shows its zeros.
Json Casts(const Installers::Runtime::AppInstaller& installer) {
    Json byType = Json::object();
    for (const Cards::Runtime::Card* card : installer.CardService()->All()) {
        const auto* model = dynamic_cast<const Magic::Runtime::MagicModel*>(card->Target());
        if (!model || !model->MagicEffect()) continue;
        const MagicEffect::Casts& casts = model->MagicEffect()->CastCounts();
        byType[TypeName(*model->MagicEffect())] = {{"player", casts.player}, {"enemy", casts.enemy}};
    }
    return byType;
}

Json Refunds(const Installers::Runtime::AppInstaller& installer) {
    const auto* service = dynamic_cast<const Services::Runtime::MagicService*>(installer.MagicService());
    // Stands in when the cast fails, and must live as long as the reference below.
    const Services::Runtime::MagicService::Refunds none;
    const auto& refunds = service ? service->RefundCounts() : none;
    return {{"count", refunds.count}, {"flow", refunds.flow}};
}

}  // namespace

Json MagicSection(const Installers::Runtime::AppInstaller& installer) {
    return {{"activeEffects", ActiveEffects()},
            {"activeTornadoes", ActiveTornadoes()},
            {"casts", Casts(installer)},
            {"refunds", Refunds(installer)}};
}

}  // namespace Vosk::Report
