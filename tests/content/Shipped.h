#pragma once

#include "platform/modules/Module.h"
#include "platform/storage/Files.h"

namespace test {

/// A module of the installation that the build has made.
inline std::shared_ptr<const platform::Module> shippedModule(const std::string& file) {
    return platform::Module::read(platform::Files(LAMPLIGHTER_INSTALLATION).read(file), file);
}

/// A pack of the whole tale, or with `game` "morning" one of The First Morning.
inline std::shared_ptr<const platform::Module> shippedPack(const std::string& name,
                                                           const std::string& game = "lamplighter") {
    return shippedModule(game + "/" + name + ".pak");
}

/// "configuration.xml" or "scenes.xml", of the game module "game.pak" or "morning.pak".
inline common::XmlDocument shippedDocument(const std::string& key, const std::string& module = "game.pak") {
    const auto game = shippedModule(module);
    return common::XmlDocument::parse(game->findAsset(key)->text(), key);
}

} // namespace test
