#pragma once
// Counts every heap allocation of the benchmark program that includes this
// header (in exactly one source file): the C allocator's entry points are
// replaced for the whole process, so `operator new`, the C library, SDL, the
// GL driver and every thread they start are all counted.
#include <atomic>
#include <cerrno>
#include <cstddef>

#include <unistd.h>

inline std::atomic<long> g_allocations{0};
// Called on every allocation while set: a benchmark may sort them further.
inline std::atomic<void (*)()> g_allocationHook{nullptr};

inline void CountAllocation() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void (*hook)() = g_allocationHook.load(std::memory_order_relaxed)) hook();
}

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    CountAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    CountAllocation();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }
void* valloc(std::size_t size) noexcept { return memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    void* p = memalign(alignment, size);
    if (!p && size) return ENOMEM;
    *out = p;
    return 0;
}
}
