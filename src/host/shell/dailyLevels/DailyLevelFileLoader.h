#pragma once

#include "platform/loop/Connection.h"

#include <cstddef>
#include <functional>
#include <string>

namespace platform {
class Runtime;
}

namespace host {

/// What one daily level update may cost, whatever its index says.
struct DailyLevelLimits {
    std::size_t largestFile = 256 * 1024 * 1024UL;
    /// All the files of one update together.
    std::size_t mostBytes = 512 * 1024 * 1024UL;
    /// How long, on the app's clock, a download may go without a byte before it fails.
    double stallTime = 30'000;
};

/// Downloads one file of a daily level update into the app's storage, and its version tag beside it. The
/// file is written as it comes and replaces the stored one only once whole.
class DailyLevelFileLoader {
public:
    /// One line of the server's index.
    struct Entry {
        std::string name;
        std::string md5; ///< A version tag: compared and stored, never computed.
        double size = 0; ///< Only serves the progress, where the server sends no length.
    };

    /// `ended` is called when a download that has begun ends, well or not, but not when it is cancelled.
    DailyLevelFileLoader(platform::Runtime& runtime, Entry entry, double stallTime,
                         std::function<void()> ended);
    DailyLevelFileLoader(const DailyLevelFileLoader&) = delete;
    DailyLevelFileLoader& operator=(const DailyLevelFileLoader&) = delete;

    static std::string tagFileOf(const std::string& localFile) { return localFile + ".md5"; }

    /// A longer answer than `mostBytes` fails.
    void startDownload(const std::string& remoteAddress, const std::string& localFile, std::size_t mostBytes);
    void cancel();

    const Entry& entry() const { return entry_; }
    /// 1 once the download has ended, well or not.
    double progress() const { return progress_; }
    bool started() const { return started_; }
    bool downloading() const { return request_.active(); }
    bool complete() const { return complete_; }
    /// What has come so far, kept or not.
    std::size_t received() const { return received_; }

private:
    void onProgress(double loaded, double total);
    void watchForStall();
    void store(const std::string& localFile, std::size_t length);
    void end();

    platform::Runtime& runtime_;
    Entry entry_;
    double stallTime_;
    std::function<void()> ended_;
    bool started_ = false;
    bool complete_ = false;
    double progress_ = 0;
    std::size_t received_ = 0;
    platform::Connection request_;
    platform::Connection stall_;
};

} // namespace host
