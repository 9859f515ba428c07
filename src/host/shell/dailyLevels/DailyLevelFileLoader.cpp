#include "host/shell/dailyLevels/DailyLevelFileLoader.h"

#include "common/Error.h"
#include "host/settings/FileStorage.h"
#include "platform/Runtime.h"
#include "platform/storage/Files.h"

namespace host {

namespace {

constexpr std::size_t LARGEST_FILE = 256 * 1024 * 1024UL;

} // namespace

DailyLevelFileLoader::DailyLevelFileLoader(platform::Runtime& runtime, Entry entry)
    : runtime_(runtime), entry_(std::move(entry)) {}

void DailyLevelFileLoader::startDownload(const std::string& remoteAddress, const std::string& localFile) {
    if (downloading()) {
        return;
    }
    request_ = runtime_.http().send(
        {.url = remoteAddress, .mostBytes = LARGEST_FILE},
        {
            .done = [this, localFile](const std::string& bytes) { store(localFile, bytes); },
            .failed = [this](const auto&) { progress_ = 1; },
            .progress = [this](double loaded, double total) { onProgress(loaded, total); },
        });
}

void DailyLevelFileLoader::cancel() {
    request_.cancel();
}

void DailyLevelFileLoader::onProgress(double loaded, double total) {
    const double expected = total > 0 ? total : entry_.size;
    if (expected > 0) {
        progress_ = loaded / expected;
    }
}

void DailyLevelFileLoader::store(const std::string& localFile, const std::string& bytes) {
    progress_ = 1;
    try {
        // The tag comes last: whatever goes wrong before it, the next update fetches the file again.
        const auto& storage = FileStorage(runtime_).getStorageDirectory();
        storage.write(localFile, bytes);
        storage.write(tagFileOf(localFile), entry_.md5);
        complete_ = true;
    } catch (const common::Error& error) {
        runtime_.log().error(error.what());
    }
}

} // namespace host
