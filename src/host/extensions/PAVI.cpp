/*
 * Asks the partner's extension for texts, with separate fallbacks for an absent extension and a
 * failed call, and drops failed log calls.
 */
#include "host/extensions/PAVI.h"

namespace host {

PAVI::PAVI(platform::Runtime& runtime) : bridge_(runtime, "com.vro.pavi", "PAVIExtension") {}

std::string PAVI::getPAVI() const {
    return bridge_.askText("getPAVI", "unknown", "");
}

std::string PAVI::getPackageName() const {
    return bridge_.askText("getPackageName", "unknown", "");
}

void PAVI::logcat(const Bridge::Arguments& values) const {
    bridge_.attempt("log", values);
}

} // namespace host
