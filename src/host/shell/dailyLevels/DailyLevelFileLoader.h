#pragma once

#include "platform/loop/Connection.h"

#include <string>

namespace platform {
class Runtime;
}

namespace host {

/// Downloads one file of a daily level update into the app's storage, and its version tag beside it.
class DailyLevelFileLoader {
public:
    /// One line of the server's index.
    struct Entry {
        std::string name;
        std::string md5; ///< A version tag: compared and stored, never computed.
        double size = 0; ///< Only serves the progress, where the server sends no length.
    };

    DailyLevelFileLoader(platform::Runtime& runtime, Entry entry);
    DailyLevelFileLoader(const DailyLevelFileLoader&) = delete;
    DailyLevelFileLoader& operator=(const DailyLevelFileLoader&) = delete;

    static std::string tagFileOf(const std::string& localFile) { return localFile + ".md5"; }

    void startDownload(const std::string& remoteAddress, const std::string& localFile);
    void cancel();

    /// 1 once the download has ended, well or not.
    double progress() const { return progress_; }
    bool downloading() const { return request_.active(); }
    bool complete() const { return complete_; }

private:
    void onProgress(double loaded, double total);
    void store(const std::string& localFile, const std::string& bytes);

    platform::Runtime& runtime_;
    Entry entry_;
    bool complete_ = false;
    double progress_ = 0;
    platform::Connection request_;
};

} // namespace host
