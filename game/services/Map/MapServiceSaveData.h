#pragma once
#include <string>

#include "data-persistence/SaveData.h"

namespace Vosk::Services::Runtime {

// Read at start-up and kept; nothing in play changes it, so the file is never written.
class MapServiceSaveData : public Vosk::DataPersistence::Runtime::SaveData<MapServiceSaveData> {
public:
    float Test() const { return _test; }
    void SetTest(float value);

    void Write(nlohmann::ordered_json& json) const override;
    bool Read(const nlohmann::ordered_json& json, std::string& error) override;

protected:
    std::string SaveFile() const override { return "MapService"; }

private:
    float _test = 0.0f;
};

}  // namespace Vosk::Services::Runtime
