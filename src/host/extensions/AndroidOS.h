#pragma once

#include "host/extensions/Bridge.h"

#include <string_view>

namespace host {

/// Our own Android extension. Without it, or when it fails, a call does nothing.
class AndroidOS {
public:
    explicit AndroidOS(platform::Runtime& runtime)
        : bridge_(runtime, "com.quillmarsh.android", "OSExtension") {}

    void launchViewIntent(std::string_view link) const { bridge_.attempt("launchViewIntent", {link}); }
    void logDebug(std::string_view text) const { bridge_.attempt("logDebug", {text}); }
    void logError(std::string_view text) const { bridge_.attempt("logError", {text}); }
    void makeToast(std::string_view text) const { bridge_.attempt("makeToast", {text}); }

private:
    Bridge bridge_;
};

} // namespace host
