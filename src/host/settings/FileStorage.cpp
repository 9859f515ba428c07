#include "host/settings/FileStorage.h"

#include "common/Strings.h"
#include "platform/Runtime.h"
#include "platform/storage/Files.h"

namespace host {

const platform::Files& FileStorage::getStorageDirectory() const {
    return runtime_.files();
}

std::string FileStorage::getFilePath(const std::string& path) const {
    const auto flatName = common::replaceFirst(common::replaceFirst(path, "/", "_"), "\\", "_");
    return getStorageDirectory().exists(flatName) ? std::string(platform::STORAGE_SCHEME) + flatName : path;
}

} // namespace host
