#pragma once

#include <string>

namespace game {

/// An object that takes action strings.
class ActionInterface {
public:
    virtual ~ActionInterface() = default;

    virtual void performAction(const std::string& action) = 0;
};

} // namespace game
