/*
 * Prepares the stored arena progress so that a run starts in a chosen arena. The index is checked
 * against the configured arenas, the saved record is loaded, and each earlier arena is raised to
 * the wins it needs or added with them. Both refusals come before the first change to the record.
 */
#include "app/ArenaPreset.h"

#include <memory>

#include "features/Arenas/ArenaModel.h"
#include "features/Arenas/ArenaSaveData.h"
#include "services/Arenas/ArenaServiceSaveData.h"
#include "services/Arenas/ArenaServiceSettings.h"

namespace Vosk::App {
namespace {
using Arenas::Runtime::ArenaSaveData;
using Services::Runtime::ArenaServiceSaveData;

std::shared_ptr<ArenaSaveData> FindEntry(const ArenaServiceSaveData& record, int id) {
    for (const auto& entry : record.AsReadOnly()) {
        if (entry->Id() == id) return entry;
    }
    return nullptr;
}

bool IsPassed(const ArenaServiceSaveData& record, const Arenas::Runtime::ArenaModel& model) {
    const auto entry = FindEntry(record, model.Id());
    // An arena without an entry counts as zero wins, so it is passed only if its model needs none.
    return (entry ? entry->Wins() : 0) >= model.Wins();
}
}  // namespace

bool StoreArenasPassedBefore(const Services::Runtime::ArenaServiceSettings& settings, int index, std::string& error) {
    const auto& models = settings.Models();
    const int count = static_cast<int>(models.size());
    if (index < 0 || index >= count) {
        error = "there is no arena " + std::to_string(index) + ": the records define arenas 0 to " +
                std::to_string(count - 1);
        return false;
    }
    ArenaServiceSaveData record = ArenaServiceSaveData().Load();
    // The last arena stays current once passed, as the arena service keeps it.
    if (index < count - 1 && IsPassed(record, *models[static_cast<std::size_t>(index)])) {
        error = "arena " + std::to_string(index) + " (" + models[static_cast<std::size_t>(index)]->Name() +
                ") is already passed in this data folder; its progress is kept, give a fresh --data-dir";
        return false;
    }
    // Index 2 touches arenas 0 and 1; index 0 changes nothing.
    for (int i = 0; i < index; ++i) {
        const auto& model = *models[static_cast<std::size_t>(i)];
        if (auto entry = FindEntry(record, model.Id())) {
            // The hook refers to the local record, so it is cleared again before that record goes
            // out of scope.
            entry->Save = [&record] { record.Save(); };
            // Wins are only ever raised: 7 stored where 5 are needed stays 7.
            if (entry->Wins() < model.Wins()) entry->SetWins(model.Wins());
            entry->Save = nullptr;
        } else {
            record.Add(std::make_shared<ArenaSaveData>(model.Id(), model.Wins()));
        }
    }
    return true;
}

}  // namespace Vosk::App
