#include "host/settings/FileStorage.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "platform/Runtime.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>

namespace host {

const platform::Files& FileStorage::getStorageDirectory() const {
    return runtime_.files();
}

std::string FileStorage::getFilePath(const std::string& path) const {
    const auto flatName = common::replaceFirst(common::replaceFirst(path, "/", "_"), "\\", "_");
    return getStorageDirectory().exists(flatName) ? std::string(platform::STORAGE_SCHEME) + flatName : path;
}

std::optional<std::string> FileStorage::dropBrokenCopy(const std::string& path, const std::string& address,
                                                       const std::string& reason) const {
    if (address == path || !address.starts_with(platform::STORAGE_SCHEME)) {
        return std::nullopt;
    }
    auto& log = runtime_.log();
    log.error(fmt::format(
        "The stored {} cannot be loaded, so it is removed and the packaged {} takes its place: {}", address,
        path, reason));
    try {
        getStorageDirectory().remove(address.substr(platform::STORAGE_SCHEME.size()));
    } catch (const common::Error& error) {
        log.error(error.what());
    }
    return path;
}

} // namespace host
