#include "platform/modules/Module.h"

#include "common/Error.h"
#include "platform/modules/DisplayTree.h"
#include "platform/modules/ZipArchive.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

constexpr std::string_view MANIFEST = "module.xml";

std::optional<double> positiveAttribute(const common::XmlDocument& manifest, common::XmlElement element,
                                        const char* name, double most) {
    if (!common::hasAttribute(element, name)) {
        return std::nullopt;
    }
    const double number = common::numberAttribute(element, name);
    if (!(number >= 1 && number <= most)) {
        throw common::Error(fmt::format("{}: {} must be from 1 to {}", manifest.locate(element), name, most));
    }
    return number;
}

} // namespace

std::shared_ptr<const Module> Module::read(std::string_view bytes, const std::string& address) {
    std::map<std::string, std::string, std::less<>> files;
    for (ZipEntry& entry : readZip(bytes, address)) {
        files.emplace(std::move(entry.name), std::move(entry.bytes));
    }
    const auto manifestFile = files.find(MANIFEST);
    if (manifestFile == files.end()) {
        throw common::Error(fmt::format("{}: not a module: it has no {}", address, MANIFEST));
    }
    const auto manifest =
        common::XmlDocument::parse(manifestFile->second, fmt::format("{}/{}", address, MANIFEST));
    const common::XmlElement root = manifest.root();
    if (root.name() != std::string_view("module")) {
        throw common::Error(fmt::format("{}: expected <module>", manifest.locate(root)));
    }

    auto module = std::make_shared<Module>();
    module->address_ = address;
    module->manifest_ = manifest;
    module->main_ = common::attribute(root, "main");
    module->library_ = common::attribute(root, "library");
    module->frameRate_ = positiveAttribute(manifest, root, "frameRate", 1000);
    module->width_ = positiveAttribute(manifest, root, "width", 16384).value_or(0);
    module->height_ = positiveAttribute(manifest, root, "height", 16384).value_or(0);

    // Two keys that name one file share its bytes.
    std::map<std::string, Asset> assets;
    for (const common::XmlElement element : root.children("asset")) {
        const std::string name = common::attribute(element, "file");
        const auto file = files.find(name);
        if (file == files.end()) {
            throw common::Error(fmt::format("{}: there is no file \"{}\"", manifest.locate(element), name));
        }
        const double density = positiveAttribute(manifest, element, "density", 8).value_or(1);
        const auto asset =
            assets.try_emplace(name, fmt::format("{}/{}", address, name), std::move(file->second), density)
                .first;
        module->registerClass(common::attribute(element, "key"), asset->second);
    }
    return module;
}

const Asset* Module::findAsset(std::string_view key) const {
    const auto found = std::find(assetNames_.begin(), assetNames_.end(), key);
    return found == assetNames_.end() ? nullptr : &assetData_[found - assetNames_.begin()];
}

std::shared_ptr<Clip> Module::createDisplay(Fonts& fonts) const {
    return buildDisplayTree(*this, manifest_, fonts);
}

void Module::registerClass(std::string assetName, Asset assetData) {
    assetNames_.push_back(std::move(assetName));
    assetData_.push_back(std::move(assetData));
}

} // namespace platform
