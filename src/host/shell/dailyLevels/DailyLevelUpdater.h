#pragma once

#include "host/shell/dailyLevels/DailyLevelFileLoader.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace host {

class DailyLevelUpdaterUI;

/// Brings the stored files of a channel up to the server's versions, behind a progress screen.
///
/// It fetches the index, then downloads what has changed, one file after the other, then is done. Every way
/// out (no index, an index that cannot be read, nothing to fetch, the last download ended, a skip) goes
/// through `finish`, which alone enters `Done`, takes the screen off and calls the completion; once done,
/// nothing calls it again.
class DailyLevelUpdater {
public:
    /// Starts at once. `completion` is called once, however the update ends.
    DailyLevelUpdater(platform::Runtime& runtime, const std::string& channelName,
                      std::function<void()> completion, const DailyLevelLimits& limits = {});
    DailyLevelUpdater(const DailyLevelUpdater&) = delete;
    DailyLevelUpdater& operator=(const DailyLevelUpdater&) = delete;
    ~DailyLevelUpdater();

private:
    enum class Phase { FetchingIndex, Downloading, Done };

    void onIndex(const std::string& text);
    void downloadIfOutdated(const DailyLevelFileLoader::Entry& entry);
    std::string storedTag(const std::string& name) const;
    /// Starts the first download that has not begun, within what the update may still fetch.
    void startNextDownload();
    void followDownloads();
    /// Stops the index request, the downloads, the frames and the screen.
    void cleanUp();
    /// Ends the update, the first time only.
    void finish();

    platform::Runtime& runtime_;
    std::function<void()> completion_;
    DailyLevelLimits limits_;
    std::string folderAddress_;
    std::shared_ptr<DailyLevelUpdaterUI> screen_;
    std::list<DailyLevelFileLoader> downloads_;
    platform::Connections connections_;
    Phase phase_ = Phase::FetchingIndex;
};

} // namespace host
