#pragma once

#include <string>
#include <vector>

namespace game {

/// The base of the adapters through which the engine reaches whatever hosts it. An adapter overrides what it
/// serves; the rest does nothing and gives no answer.
class ExternalAPIBase {
public:
    /// The first argument of a command that was given none.
    static constexpr const char* NO_ARGUMENT = "undefined";

    static constexpr double NO_RANDOM = -1;
    static constexpr const char* NO_PATH = "-1";
    static constexpr const char* NO_TRANSLATION = "";

    virtual ~ExternalAPIBase() = default;

    virtual void doAction(const std::string& /*name*/, const std::string& /*argument*/,
                          const std::vector<std::string>& /*rest*/) {}
    virtual double random() { return NO_RANDOM; }
    virtual std::string resolveUpdatePath(const std::string& /*path*/) { return NO_PATH; }
    virtual std::string translateText(const std::string& /*text*/) { return NO_TRANSLATION; }
};

} // namespace game
