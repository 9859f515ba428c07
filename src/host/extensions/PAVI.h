#pragma once

#include "host/extensions/Bridge.h"

namespace host {

/// The partner's device identifier and the app's package name: "unknown" without the partner's extension,
/// and empty when it fails.
class PAVI {
public:
    explicit PAVI(platform::Runtime& runtime);

    std::string getPAVI() const;
    std::string getPackageName() const;
    /// Writes a line to the device log.
    void logcat(const Bridge::Arguments& values) const;

private:
    Bridge bridge_;
};

} // namespace host
