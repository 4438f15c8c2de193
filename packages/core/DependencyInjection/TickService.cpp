#include "core/DependencyInjection/TickService.h"

#include <algorithm>
#include <vector>

#include "core/DependencyInjection/ILateTickable.h"
#include "core/DependencyInjection/ITickable.h"

namespace Vosk::Core::Runtime {
namespace {
std::vector<ITickable*>& Tickables() {
    static std::vector<ITickable*> tickables;
    return tickables;
}
std::vector<ILateTickable*>& LateTickables() {
    static std::vector<ILateTickable*> lateTickables;
    return lateTickables;
}

template <class T>
void RemoveFirst(std::vector<T*>& list, T* entry) {
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end()) list.erase(found);
}

// Indexing with the length re-read before every step is the contract: an entry
// registered during the walk still runs this frame, and one that leaves during
// its own tick shifts the next one into its slot, so that one waits a frame.
template <class T, class Call>
void Walk(std::vector<T*>& list, Call call) {
    for (std::size_t i = 0; i < list.size(); ++i) call(*list[i]);
}
}  // namespace

void TickService::RegisterTickable(ITickable* tickable) { Tickables().push_back(tickable); }
void TickService::UnregisterTickable(ITickable* tickable) { RemoveFirst(Tickables(), tickable); }
void TickService::RegisterLateTickable(ILateTickable* lateTickable) { LateTickables().push_back(lateTickable); }
void TickService::UnregisterLateTickable(ILateTickable* lateTickable) { RemoveFirst(LateTickables(), lateTickable); }

void TickService::Tick(float deltaTime, float unscaledDeltaTime) {
    Walk(Tickables(), [&](ITickable& t) { t.Tick(deltaTime, unscaledDeltaTime); });
    Walk(LateTickables(), [&](ILateTickable& t) { t.LateTick(deltaTime, unscaledDeltaTime); });
}

}  // namespace Vosk::Core::Runtime
