/*
 * Expands names in braces one at a time, always searching the current result from its start, so
 * inserted values are expanded as well.
 */
#include "common/Substitution.h"

namespace common {
namespace {

constexpr int MOST_PASSES = 1000;
constexpr std::size_t LONGEST_RESULT = 256 * 1024UL;

} // namespace

std::string substitute(std::string_view text, const VariableLookup& valueOf) {
    std::string result(text);
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        auto open = result.find('{');
        auto close = result.find('}');
        if (open == std::string::npos || close == std::string::npos) {
            break;
        }
        if (close < open) {
            // A stray "}" in front makes the name the empty one.
            open = result.find("{}");
            // Only "{}" can still be replaced then: "}a{b}" stays as it is.
            if (open == std::string::npos) {
                break;
            }
            close = open + 1;
        }
        const auto length = close - open + 1;
        const std::string value = valueOf(result.substr(open + 1, length - 2));
        // The sum counts the name about to be removed as well, so the limit can stop a replacement
        // that would just have fitted.
        if (result.compare(open, length, value) == 0 || result.size() + value.size() > LONGEST_RESULT) {
            break;
        }
        result.replace(open, length, value);
    }
    return result;
}

} // namespace common
