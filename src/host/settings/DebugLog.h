#pragma once

#include "platform/loop/Signal.h"

#include <string>

namespace host {

/// The host's common log. Where its lines go, if anywhere, is up to the setting `dbg`.
class DebugLog {
public:
    void textDebug(const std::string& text) const { written.emit(text); }

    platform::Signal<const std::string&> written;
};

} // namespace host
