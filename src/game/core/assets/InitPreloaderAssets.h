#pragma once

#include "common/Xml.h"
#include "platform/loop/Connection.h"

#include <string>

namespace game {

struct Services;

/// Puts the preloader's two pictures into the asset library and, where the configuration asks for it, follows
/// the external asset list: a document of variables to set, and of pictures and sounds to download.
class InitPreloaderAssets {
public:
    explicit InitPreloaderAssets(Services& services);

private:
    void loadList(const std::string& address);
    void applyList(common::XmlElement list);

    Services& services_;
    platform::Connection listLoad_;
};

} // namespace game
