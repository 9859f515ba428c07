#pragma once

#include "platform/loop/Connection.h"
#include "platform/modules/Asset.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class Module;
class Node;
class Runtime;
} // namespace platform

namespace host {

/// Loads the overlays' modules, one at a time, and makes fresh instances of their assets by name.
class AssetLibrary {
public:
    using Callback = std::function<void()>;
    /// A picture or a clip is a node, ready to be placed; a document is its text.
    using Instance =
        std::variant<std::monostate, std::shared_ptr<platform::Node>, std::shared_ptr<platform::Bitmap>,
                     std::shared_ptr<platform::Sound>, std::string>;

    explicit AssetLibrary(platform::Runtime& runtime) : runtime_(runtime) {}

    /// Queues a module. Its assets replace those that earlier modules registered under the same names.
    void loadAssetSWF(std::string filePath, Callback successFunction, Callback failFunction = {});

    /// Empty for a name that nothing is registered under, and for a damaged asset.
    Instance getInstance(const std::string& name) const;
    /// The instance where it is bare pixels, else null. An embedded picture is a node, and so gives null.
    std::shared_ptr<platform::Bitmap> getBitmapData(const std::string& name) const;
    /// Every registration so far, in order.
    const std::vector<std::string>& getAssetList() const { return names_; }

private:
    struct AssetQue {
        std::string filePath;
        Callback successFunction;
        Callback failFunction;
    };

    void startNext();
    void load(const std::string& address);
    void finishWith(const Callback& callback);
    void registerAssets(const platform::Module& module);
    void registerFont(const std::string& name);

    platform::Runtime& runtime_;
    std::map<std::string, platform::Asset> assets_;
    std::vector<std::string> names_;
    std::deque<AssetQue> queue_; ///< The request at its front is the one being loaded.
    platform::Connection load_;
};

} // namespace host
