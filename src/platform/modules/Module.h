#pragma once

#include "common/Xml.h"
#include "platform/modules/Asset.h"

#include <optional>
#include <vector>

namespace platform {

/// The ending of a module's file name.
inline constexpr std::string_view MODULE_EXTENSION = ".pak";

/// The contents of a module file. Reading one runs nothing: `RunningModule` does that.
class Module {
public:
    /// Throws a `common::Error` that names `address` when `bytes` are no module.
    static std::shared_ptr<const Module> read(std::string_view bytes, const std::string& address);

    /// Where it was loaded from.
    const std::string& address() const { return address_; }
    /// The name of its main class, such as "Preloader" or "AssetEmbed0".
    const std::string& main() const { return main_; }
    /// The installed library that holds its code; empty for a pack or a display module.
    const std::string& library() const { return library_; }
    std::optional<double> frameRate() const { return frameRate_; }
    /// The authored size; 0 when the module gives none.
    double width() const { return width_; }
    double height() const { return height_; }

    /// The keys and, in step with them, the assets.
    const std::vector<std::string>& assetNameArray() const { return assetNames_; }
    const std::vector<Asset>& assetDataArray() const { return assetData_; }
    /// The first asset under `key`, or null.
    const Asset* findAsset(std::string_view key) const;

    /// A fresh copy of the module's display tree; an empty clip when it has none. Throws a `common::Error`
    /// that gives the file, the line and the element when the tree is malformed.
    std::shared_ptr<Clip> createDisplay(Fonts& fonts) const;

private:
    /// `depth` counts the modules around this one; what they all unpack comes out of `room`.
    static std::shared_ptr<const Module> read(std::string_view bytes, const std::string& address, int depth,
                                              std::uint64_t& room);
    /// What showing the asset decodes: a picture's own pixels, or those that a clip's tree draws.
    static long long decodedPixels(const Asset& asset, int depth, std::uint64_t& room);
    long long displayPixels() const;

    void registerClass(std::string assetName, Asset assetData);

    std::string address_;
    std::string main_;
    std::string library_;
    std::optional<double> frameRate_;
    double width_ = 0;
    double height_ = 0;
    std::vector<std::string> assetNames_;
    std::vector<Asset> assetData_;
    common::XmlDocument manifest_;
};

} // namespace platform
