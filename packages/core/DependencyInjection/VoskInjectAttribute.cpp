/*
 * Wires services together in three full passes: each service lists its fields in a table, then
 * each listed field is filled from the camera, the settings or the services, and last the services
 * are notified. Merging the passes would let a notified service reach another whose fields are
 * still unset.
 */
#include "core/DependencyInjection/VoskInjectAttribute.h"

#include <algorithm>
#include <cassert>

#include "core/DependencyInjection/ISettingsSource.h"
#include "core/DependencyInjection/IVoskService.h"

namespace Vosk::Core::Runtime {
namespace {
void InjectSettings(const InjectedField& field, const std::vector<SettingsField>& settingsFields) {
    for (const SettingsField& candidate : settingsFields) {
        if (candidate.type == field.declaredType) {
            field.setRaw(candidate.value);
            return;
        }
    }
}

void InjectService(const InjectedField& field, const std::vector<IVoskService*>& services) {
    for (IVoskService* service : services) {
        if (field.trySetService(service)) return;
    }
}

void InjectField(const InjectedField& field, const std::vector<IVoskService*>& services,
                 Vosk::Engine::Camera* mainCamera, const std::vector<SettingsField>& settingsFields) {
    // The two reserved names are tested before any type, so a "_settings" field that finds no
    // settings match is left alone and never tries the services.
    if (field.name == "_mainCamera") {
        field.setRaw(mainCamera);
    } else if (field.name == "_settings") {
        InjectSettings(field, settingsFields);
    } else {
        InjectService(field, services);
    }
}
}  // namespace

void VoskInjectAttribute::Inject(const std::vector<IVoskService*>& services, Vosk::Engine::Camera* mainCamera,
                                 const ISettingsSource& settings) {
    // Checked in debug builds only; the passes below dereference each entry without a further
    // test.
    assert(std::none_of(services.begin(), services.end(), [](IVoskService* s) { return s == nullptr; }));
    std::vector<InjectedFields> tables(services.size());
    for (std::size_t i = 0; i < services.size(); ++i) services[i]->DeclareInjectedFields(tables[i]);

    const std::vector<SettingsField> settingsFields = settings.SettingsFields();
    for (const InjectedFields& table : tables) {
        for (const InjectedField& field : table.Fields()) InjectField(field, services, mainCamera, settingsFields);
    }

    for (IVoskService* service : services) {
        service->HandleDependenciesInjected();
    }
}

}  // namespace Vosk::Core::Runtime
