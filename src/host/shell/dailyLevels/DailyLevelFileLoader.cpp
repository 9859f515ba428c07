#include "host/shell/dailyLevels/DailyLevelFileLoader.h"

#include "common/Error.h"
#include "host/settings/FileStorage.h"
#include "platform/Runtime.h"
#include "platform/storage/Files.h"

namespace host {

DailyLevelFileLoader::DailyLevelFileLoader(platform::Runtime& runtime, Entry entry, double stallTime,
                                           std::function<void()> ended)
    : runtime_(runtime), entry_(std::move(entry)), stallTime_(stallTime), ended_(std::move(ended)) {}

void DailyLevelFileLoader::startDownload(const std::string& remoteAddress, const std::string& localFile,
                                         std::size_t mostBytes) {
    if (downloading()) {
        return;
    }
    started_ = true;
    request_ = runtime_.http().download(
        {.url = remoteAddress, .mostBytes = mostBytes}, FileStorage(runtime_).getStorageDirectory(),
        localFile,
        {
            .done = [this, localFile](std::size_t length) { store(localFile, length); },
            .failed = [this](const auto&) { end(); },
            .progress = [this](double loaded, double total) { onProgress(loaded, total); },
        });
    watchForStall();
}

void DailyLevelFileLoader::cancel() {
    request_.cancel();
    stall_.cancel();
}

void DailyLevelFileLoader::onProgress(double loaded, double total) {
    received_ = static_cast<std::size_t>(loaded);
    const double expected = total > 0 ? total : entry_.size;
    if (expected > 0) {
        progress_ = loaded / expected;
    }
    watchForStall();
}

void DailyLevelFileLoader::watchForStall() {
    // A server that stops sending would otherwise hold the update, and the player behind it, for long.
    stall_ = runtime_.scheduler().after(stallTime_, [this] {
        request_.cancel();
        end();
    });
}

void DailyLevelFileLoader::store(const std::string& localFile, std::size_t length) {
    received_ = length;
    try {
        // The tag comes last: whatever goes wrong before it, the next update fetches the file again.
        FileStorage(runtime_).getStorageDirectory().write(tagFileOf(localFile), entry_.md5);
        complete_ = true;
    } catch (const common::Error& error) {
        runtime_.log().error(error.what());
    }
    end();
}

void DailyLevelFileLoader::end() {
    progress_ = 1;
    stall_.cancel();
    if (ended_) {
        ended_();
    }
}

} // namespace host
