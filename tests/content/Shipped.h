#pragma once

#include "platform/modules/Module.h"
#include "platform/storage/Files.h"

namespace test {

/// A module of the installation that the build has made.
inline std::shared_ptr<const platform::Module> shippedModule(const std::string& file) {
    return platform::Module::read(platform::Files(LAMPLIGHTER_INSTALLATION).read(file), file);
}

inline std::shared_ptr<const platform::Module> shippedPack(const std::string& name) {
    return shippedModule("lamplighter/" + name + ".pak");
}

/// "configuration.xml" or "scenes.xml".
inline common::XmlDocument shippedDocument(const std::string& key) {
    const auto game = shippedModule("game.pak");
    return common::XmlDocument::parse(game->findAsset(key)->text(), key);
}

} // namespace test
