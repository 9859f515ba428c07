#pragma once

#include "host/commands/ICommand.h"

#include <functional>
#include <utility>

namespace host {

/// A command that calls a function with the arguments that it was made with.
class InlineCommand final : public ICommand {
public:
    template <typename Function, typename... Arguments>
    InlineCommand(std::string label, Function function, Arguments... arguments)
        : label_(std::move(label)), call_([=] { std::invoke(function, arguments...); }) {}

    std::string getLabel() const override { return label_; }
    void execute() override { call_(); }

private:
    std::string label_;
    std::function<void()> call_;
};

} // namespace host
