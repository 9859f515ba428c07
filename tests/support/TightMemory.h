#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace test {

/// While it lives, the process may take only `room` more bytes of address space, so that a larger
/// allocation fails as it does on a device that is out of memory.
///
/// AddressSanitizer's allocator ends the process instead of failing, so a test skips it there.
class TightMemory {
public:
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAMPLIGHTER_TIGHT_MEMORY_ENDS_THE_PROCESS
#endif
#endif
#ifdef LAMPLIGHTER_TIGHT_MEMORY_ENDS_THE_PROCESS
    static constexpr bool FAILS_ALLOCATIONS = false;
#else
    static constexpr bool FAILS_ALLOCATIONS = true;
#endif

    explicit TightMemory(rlim_t room) {
        getrlimit(RLIMIT_AS, &limit_);
        rlim_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlimit tight{pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + room, limit_.rlim_max};
        setrlimit(RLIMIT_AS, &tight);
    }
    TightMemory(const TightMemory&) = delete;
    TightMemory& operator=(const TightMemory&) = delete;

    ~TightMemory() { setrlimit(RLIMIT_AS, &limit_); }

private:
    rlimit limit_{};
};

} // namespace test
