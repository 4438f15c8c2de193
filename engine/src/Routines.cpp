/*
 * Runs routines on behalf of host components. Start runs a routine to its first wait, and Step
 * resumes those whose time has come. Stopping only sets a flag; Compact removes finished and
 * stopped entries once no Step is in progress.
 */
#include "vosk/engine/Routines.h"

#include <algorithm>
#include <vector>

#include "vosk/engine/Component.h"
#include "vosk/engine/Ref.h"
#include "vosk/engine/Time.h"

namespace Vosk::Engine {
namespace {
struct Running {
    RoutineHandle handle;
    Ref<Component> host;
    Routine routine;
    double resumeAt;
    bool stopped = false;
};

struct RoutineState {
    std::vector<Running> running;
    RoutineHandle last = 0;
    int stepping = 0;
};

RoutineState& S() {
    static RoutineState state;
    return state;
}

void Compact() {
    // Step walks the list by index, so erasing during a step would shift entries under it.
    if (S().stepping > 0) return;
    std::erase_if(S().running, [](const Running& r) { return r.stopped || r.routine.Done(); });
}
}  // namespace

RoutineHandle Routines::Start(Component& host, Routine routine) {
    const RoutineHandle handle = ++S().last;
    const float wait = routine.Resume();
    // A routine that ends without waiting is never listed; its handle is still returned, but
    // IsRunning says false for it.
    if (routine.Done()) return handle;
    S().running.push_back({handle, Ref<Component>(&host), std::move(routine), Time::TimeSinceStart() + wait});
    return handle;
}

void Routines::Stop(RoutineHandle handle) {
    for (auto& r : S().running) {
        if (r.handle == handle) r.stopped = true;
    }
    Compact();
}

void Routines::StopAll(const Component& host) {
    for (auto& r : S().running) {
        if (r.host.Raw() == &host) r.stopped = true;
    }
    Compact();
}

bool Routines::IsRunning(RoutineHandle handle) {
    return std::any_of(S().running.begin(), S().running.end(),
                       [&](const Running& r) { return r.handle == handle && !r.stopped && !r.routine.Done(); });
}

int Routines::Count() {
    return static_cast<int>(std::count_if(S().running.begin(), S().running.end(),
                                           [](const Running& r) { return !r.stopped && !r.routine.Done(); }));
}

void Routines::Step() {
    ++S().stepping;
    // The count is fixed here, so routines started during this step wait for the next one.
    const std::size_t count = S().running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = S().running[i];
        if (r.stopped || r.routine.Done()) continue;
        if (!r.host) {
            r.stopped = true;
            continue;
        }
        if (!r.host->IsActiveAndEnabled()) {
            // An engine stops a host's routines when its object is switched off.
            r.stopped = true;
            continue;
        }
        if (Time::TimeSinceStart() < r.resumeAt) continue;
        // Looked up again by index because the resumed routine may start another, and the growing
        // vector would leave r dangling. A wait of 0.5 returned at time 10 resumes at the first
        // step at or after 10.5.
        const float wait = S().running[i].routine.Resume();
        S().running[i].resumeAt = Time::TimeSinceStart() + wait;
    }
    --S().stepping;
    Compact();
}

}  // namespace Vosk::Engine
