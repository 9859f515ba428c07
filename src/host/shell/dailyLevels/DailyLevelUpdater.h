#pragma once

#include "host/shell/dailyLevels/DailyLevelFileLoader.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace host {

class DailyLevelUpdaterUI;

/// Brings the stored files of a channel up to the server's versions, behind a progress screen.
class DailyLevelUpdater {
public:
    /// Starts at once. `completion` is called once, however the update ends.
    DailyLevelUpdater(platform::Runtime& runtime, const std::string& channelName,
                      std::function<void()> completion);
    DailyLevelUpdater(const DailyLevelUpdater&) = delete;
    DailyLevelUpdater& operator=(const DailyLevelUpdater&) = delete;
    ~DailyLevelUpdater();

private:
    void onIndex(const std::string& text);
    void downloadIfOutdated(const DailyLevelFileLoader::Entry& entry);
    std::string storedTag(const std::string& name) const;
    void followDownloads();
    void cleanUp();
    void finish();

    platform::Runtime& runtime_;
    std::function<void()> completion_;
    std::string folderAddress_;
    std::shared_ptr<DailyLevelUpdaterUI> screen_;
    std::list<DailyLevelFileLoader> downloads_;
    platform::Connections connections_;
};

} // namespace host
