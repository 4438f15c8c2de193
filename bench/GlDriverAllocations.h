#pragma once
// Tells the allocations made inside the GL driver (Mesa's software rasteriser
// allocates for its own bins every frame) from the program's own: while it
// is the allocation hook, every allocation walks its stack and counts as the
// driver's when a frame lies in one of the driver's libraries. The libraries'
// address ranges are read once beforehand, outside the allocator.
// Set as AllocationCounter.h's hook: `g_allocationHook = CountDriverAllocation`.
#include <link.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <execinfo.h>

namespace Vosk::Bench {

struct AddressRange {
    std::uintptr_t begin;
    std::uintptr_t end;
};

inline AddressRange g_driverRanges[64];
inline int g_driverRangeCount = 0;
inline std::atomic<long> g_driverAllocations{0};
inline thread_local bool t_walking = false;

inline bool IsDriverLibrary(const char* name) {
    for (const char* part : {"_dri.so", "libgallium", "libLLVM", "libGLX_mesa", "libEGL_mesa", "libglapi"}) {
        if (std::strstr(name, part)) return true;
    }
    return false;
}

inline void FindDriverLibraries() {
    g_driverRangeCount = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (!info->dlpi_name || !IsDriverLibrary(info->dlpi_name)) return 0;
            for (int i = 0; i < info->dlpi_phnum && g_driverRangeCount < 64; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD) continue;
                const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                g_driverRanges[g_driverRangeCount++] = {begin, begin + segment.p_memsz};
            }
            return 0;
        },
        nullptr);
}

inline bool InDriver(void* address) {
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    for (int i = 0; i < g_driverRangeCount; ++i) {
        if (a >= g_driverRanges[i].begin && a < g_driverRanges[i].end) return true;
    }
    return false;
}

inline void CountDriverAllocation() {
    if (t_walking) return;
    t_walking = true;
    void* frames[16];
    const int depth = backtrace(frames, 16);
    for (int i = 0; i < depth; ++i) {
        if (InDriver(frames[i])) {
            g_driverAllocations.fetch_add(1, std::memory_order_relaxed);
            break;
        }
    }
    t_walking = false;
}

}  // namespace Vosk::Bench
