#pragma once

#include <string>

namespace host {

/// Something that a button does.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual std::string getLabel() const = 0;
    virtual void execute() = 0;
};

} // namespace host
