#pragma once

#include "platform/loop/Connection.h"

#include <memory>
#include <string>

namespace platform {
class Container;
class TextField;
} // namespace platform

namespace host {

class WrapperTools;
struct Environment;

/// Sends the debug log where the setting `dbg` wants it: "logcat" to the device log, "true" onto the screen
/// too.
class DebugOutput {
public:
    DebugOutput(Environment& environment, const WrapperTools& tools, platform::Container& root);
    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;

    /// Writes to the device log whatever the setting says.
    void logToDevice(const std::string& text) const;

private:
    void showText(const std::string& text);
    void setupTextDebug();
    void hideText();

    Environment& environment_;
    const WrapperTools& tools_;
    platform::Container& root_;
    std::shared_ptr<platform::TextField> field_;
    platform::Connections connections_;
};

} // namespace host
