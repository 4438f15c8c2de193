/*
 * Declares the saved state behind ArenaService: a list of per-arena entries and one counter.
 * ArenaService looks entries up by id, adds missing ones and gives each a callback that saves this
 * whole object.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data-persistence/SaveData.h"
#include "features/Arenas/ArenaSaveData.h"

namespace Vosk::Services::Runtime {

class ArenaServiceSaveData : public Vosk::DataPersistence::Runtime::SaveData<ArenaServiceSaveData> {
public:
    // The entries are shared with the arenas that use them; the list itself
    // changes only through Add.
    const std::vector<std::shared_ptr<Arenas::Runtime::ArenaSaveData>>& AsReadOnly() const { return _arenaSaveData; }
    // The entry must not be null; the list is saved right after it grows.
    void Add(std::shared_ptr<Arenas::Runtime::ArenaSaveData> entry);

    int PredefinedCounter() const { return _predefinedCounter; }
    void SetPredefinedCounter(int value);

    void Write(nlohmann::ordered_json& json) const override;
    bool Read(const nlohmann::ordered_json& json, std::string& error) override;

protected:
    std::string SaveFile() const override { return "arenaService"; }

private:
    std::vector<std::shared_ptr<Arenas::Runtime::ArenaSaveData>> _arenaSaveData;
    int _predefinedCounter = 0;
};

}  // namespace Vosk::Services::Runtime
