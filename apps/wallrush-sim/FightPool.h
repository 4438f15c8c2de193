#pragma once
#include <functional>
#include <string>
#include <vector>

#include "FightRow.h"
#include "SimOptions.h"

namespace Vosk::Sim {

// Plays fights in worker processes: each fight is a `wallrush --headless` process
// of its own with a fresh data folder, so no fight ever sees another's globals or
// saves. At most `jobs` run at a time.
class FightPool {
public:
    FightPool(std::string wallrush, const SimOptions& options);

    // Plays fights [first, last); calls `done` in the parent after each one.
    // False with `error` when a worker cannot be started or gives no result.
    bool Play(long first, long last, const std::function<void(const FightRow&)>& done, std::string& error);

private:
    std::vector<std::string> Arguments(std::uint64_t seed, const std::string& folder) const;

    std::string _wallrush;
    const SimOptions& _options;
};

}  // namespace Vosk::Sim
