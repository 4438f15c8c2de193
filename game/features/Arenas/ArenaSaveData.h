#pragma once
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Vosk::Arenas::Runtime {

// The stored progress in one arena, matched to its definition by Id.
class ArenaSaveData {
public:
    ArenaSaveData(int id, int wins) : _id(id), _wins(wins) {}

    int Id() const { return _id; }
    int Wins() const { return _wins; }
    // Stores the wins, then writes the arena file through Save when bound.
    void SetWins(int value);

    // Bound by the owner to writing the arena record; never stored.
    std::function<void()> Save;

    void Write(nlohmann::ordered_json& json) const;
    // A missing key counts as 0.
    static std::shared_ptr<ArenaSaveData> FromJson(const nlohmann::ordered_json& json, std::string& error);

private:
    int _id;
    int _wins;
};

}  // namespace Vosk::Arenas::Runtime
