// The entry points of libFuzzer. FUZZ_TARGET in the environment names the target; see tools/scripts/fuzz.sh.

#include "fuzz/Targets.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

namespace {

const fuzz::Target& chosenTarget() {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const fuzz::Target& target : fuzz::targets()) {
        if (name && target.name == name) {
            return target;
        }
    }
    fmt::print(stderr, "Set FUZZ_TARGET to the name of a folder in tests/fuzz/cases.\n");
    std::_Exit(EXIT_FAILURE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target& target = chosenTarget();
    target.run({reinterpret_cast<const char*>(data), size});
    return 0;
}
