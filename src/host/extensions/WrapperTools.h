#pragma once

#include "host/extensions/Bridge.h"
#include "host/extensions/PackageInfo.h"

#include <vector>

namespace host {

/// The native tools: the device log, the installed packages, and odds and ends of stores and SDKs.
///
/// The device log is always there. Without the extension the other operations do nothing, and unless one
/// says otherwise, a native call that fails is ignored.
class WrapperTools {
public:
    explicit WrapperTools(platform::Runtime& runtime);
    WrapperTools(const WrapperTools&) = delete;
    WrapperTools& operator=(const WrapperTools&) = delete;

    /// A hash, 17 characters long, of the device's own id or else of one made here.
    std::string getDeviceID() const;
    /// The former name of `getDeviceID`.
    std::string getAndroidID() const;

    void logDebug(std::string_view tag, std::string_view message) const;
    void logError(std::string_view tag, std::string_view message) const;

    void initGameCircle();
    void submitGameCircleScore(std::string_view scoreboardId, std::int32_t score,
                               std::string_view userData) const;
    void showGameCircleScoreboard(std::string_view scoreboardId) const;
    void setGameCircleAchievementProgress(std::string_view achievementId, double progress) const;
    void showGameCircleAchievements() const;

    void initPocketChange(std::string_view appId) const;
    void initPocketChangeInTestMode(std::string_view appId) const;
    void showPocketChangeRewards() const;
    void showPocketChangeShop() const;

    void makeToast(std::string_view text) const;
    void launchNabiStore(std::string_view appId) const;

    void initChartBoost(std::string_view appId, std::string_view appSignature);
    void chartBoostShowInterstitial(std::string_view name = "") const;
    void chartBoostShowMoreApps() const;

    void initMouseEvents() const;
    /// -1 when the extension cannot tell.
    double getMouseX() const;
    double getMouseY() const;

    // No list, rather than an empty one, without the extension. They throw a `common::Error` when the
    // native call fails or answers no text.
    std::optional<std::vector<PackageInfo>> getInstalledPackages() const;
    std::optional<std::vector<std::string>> getInstalledPackageIDs() const;
    /// Empty labels are left out.
    std::optional<std::vector<std::optional<std::string>>> getInstalledPackageLabels() const;

    /// Empty without the extension, none when it answers no text. Throws when the native call fails.
    std::optional<std::string> getLocaleCountry() const;

private:
    /// False when the extension fails the call.
    bool tracedCall(std::string_view function, const Bridge::Arguments& arguments = {}) const;
    double mouseCoordinate(std::string_view function) const;

    platform::Runtime& runtime_;
    Bridge bridge_;
    bool hearsGameCircle_ = false;
    bool hearsStatus_ = false;
};

} // namespace host
