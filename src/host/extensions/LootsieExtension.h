#pragma once

#include "host/extensions/Bridge.h"

namespace host {

/// The partner's rewards extension. Without it, or when it fails, nothing happens.
class LootsieExtension {
public:
    static constexpr std::string_view extensionID = "com.vro.LootsieExtension";

    explicit LootsieExtension(platform::Runtime& runtime) : bridge_(runtime, extensionID) {}

    void init(const std::optional<std::string>& key) const;
    void awardAchievement(std::string_view achievementId, std::string_view positionId = "") const;
    void showWebView() const;

private:
    Bridge bridge_;
};

} // namespace host
