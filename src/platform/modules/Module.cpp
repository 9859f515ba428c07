/*
 * Builds a Module from the bytes of a ZIP archive and adds up what showing its pictures would
 * cost. The public read starts an unpacking budget and hands it to the private read, which unpacks
 * the files, parses the manifest and registers an asset for each key. For a clip, decodedPixels
 * calls that read again one level deeper, so nested archives draw on the same budget. Limits are
 * raised as OverLimit, which passes through every level, while other errors inside an asset count
 * as a cost of zero. The module is filled in before it is returned as const, so pointers from
 * findAsset stay valid as long as it lives.
 */
#include "platform/modules/Module.h"

#include "common/Error.h"
#include "platform/display/PictureCodec.h"
#include "platform/modules/DisplayTree.h"
#include "platform/modules/ZipArchive.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace platform {
namespace {

constexpr std::string_view MANIFEST = "module.xml";

// A module may come from a server, so what reading and showing it can cost is bounded. Shipped modules have
// at most 48 keys and hold no clips inside clips. The largest, the menu pack, decodes to 19,758,384 pixels.
constexpr std::size_t MOST_KEYS = 1'000;
// The outermost module has depth 0, so clips at depths 1 to 4 are read and one at depth 5 is
// refused.
constexpr int DEEPEST_CLIPS = 4;
constexpr long long MOST_PIXELS = 40'000'000;

/// A module beyond the limits, which no part of it can make up for.
class OverLimit : public common::Error {
public:
    using common::Error::Error;
};

// Gives nothing when the attribute is absent, so that each caller picks its own default. The lower
// bound is 1, so 0.5 is refused as well as 0 and negative numbers.
std::optional<double> positiveAttribute(const common::XmlDocument& manifest, common::XmlElement element,
                                        const char* name, double most) {
    if (!common::hasAttribute(element, name)) {
        return std::nullopt;
    }
    const double number = common::numberAttribute(element, name);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(number >= 1 && number <= most)) {
        throw common::Error(fmt::format("{}: {} must be from 1 to {}", manifest.locate(element), name, most));
    }
    return number;
}

} // namespace

std::shared_ptr<const Module> Module::read(std::string_view bytes, const std::string& address) {
    std::uint64_t room = MOST_UNPACKED_BYTES;
    return read(bytes, address, 0, room);
}

std::shared_ptr<const Module> Module::read(std::string_view bytes, const std::string& address, int depth,
                                           std::uint64_t& room) {
    if (depth > DEEPEST_CLIPS) {
        throw OverLimit(fmt::format("{}: clips nest more than {} deep", address, DEEPEST_CLIPS));
    }
    // The transparent comparison lets find take the string_view MANIFEST without making a string.
    std::map<std::string, std::string, std::less<>> files;
    for (ZipEntry& entry : readZip(bytes, address, room)) {
        // readZip returns no more than room bytes in all, so this unsigned subtraction cannot
        // wrap. The reference carries the smaller budget back to the modules around this one.
        room -= entry.bytes.size();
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
    // A missing frame rate stays empty, whereas a missing width or height becomes 0.
    module->frameRate_ = positiveAttribute(manifest, root, "frameRate", 1000);
    module->width_ = positiveAttribute(manifest, root, "width", 16384).value_or(0);
    module->height_ = positiveAttribute(manifest, root, "height", 16384).value_or(0);

    const auto elements = root.children("asset");
    // Counted before any asset is made: 1,000 keys pass and 1,001 are refused.
    if (const auto keys = static_cast<std::size_t>(std::distance(elements.begin(), elements.end()));
        keys > MOST_KEYS) {
        throw OverLimit(fmt::format("{}: its {} keys are more than the {} that a module may have", address,
                                    keys, MOST_KEYS));
    }

    // Two keys that name one file share its bytes, but each makes a picture of its own.
    std::map<std::string, Asset> assets;
    // Remembers the cost by file name, so a clip under several keys is unpacked and charged to the
    // budget once.
    std::map<std::string, long long> pixelsOfFile;
    long long pixels = 0;
    for (const common::XmlElement element : elements) {
        const std::string name = common::attribute(element, "file");
        const auto file = files.find(name);
        if (file == files.end()) {
            throw common::Error(fmt::format("{}: there is no file \"{}\"", manifest.locate(element), name));
        }
        const double density = positiveAttribute(manifest, element, "density", 8).value_or(1);
        // When the name is already there, try_emplace leaves its arguments untouched. The bytes
        // are therefore moved out of files for the first key alone, and later keys find the asset
        // that holds them.
        const auto asset =
            assets.try_emplace(name, fmt::format("{}/{}", address, name), std::move(file->second), density)
                .first;
        const auto [cost, isNew] = pixelsOfFile.try_emplace(name);
        if (isNew) {
            cost->second = decodedPixels(asset->second, depth, room);
        }
        // Added for each key, not for each file. A file of 10,000,000 pixels under four keys comes
        // to exactly 40,000,000 and passes; a fifth key makes 50,000,000 and the module is
        // refused.
        pixels += cost->second;
        module->registerClass(common::attribute(element, "key"), asset->second);
    }
    if (pixels > MOST_PIXELS) {
        throw OverLimit(
            fmt::format("{}: its pictures would take {} pixels, more than the {} that a module may have",
                        address, pixels, MOST_PIXELS));
    }
    return module;
}

long long Module::decodedPixels(const Asset& asset, int depth, std::uint64_t& room) {
    try {
        switch (asset.kind()) {
        case Asset::Kind::Picture:
            return declaredPixels(asset.bytes());
        case Asset::Kind::Clip:
            // The nested module is read in full, with its own limits checked, and dropped once its
            // pixels are known. What it unpacked stays deducted from room.
            return read(asset.bytes(), asset.fileName(), depth + 1, room)->displayPixels();
        default:
            return 0;
        }
    } catch (const OverLimit&) {
        // OverLimit is itself a common::Error, so this handler must come first. Otherwise the next
        // one would turn a broken limit into a cost of 0.
        throw;
    } catch (const common::Error&) {
        // A damaged asset is reported when it is used, and costs nothing until then.
        return 0;
    }
}

// Collects the distinct keys of the pictures at any depth below display, so a picture drawn ten
// times counts once. Keys without an asset, or whose asset is not a picture, add nothing.
long long Module::displayPixels() const {
    std::set<std::string> drawn;
    for (const pugi::xpath_node& picture : manifest_.root().select_nodes("display//picture")) {
        drawn.insert(picture.node().attribute("asset").value());
    }
    long long pixels = 0;
    for (const std::string& key : drawn) {
        if (const Asset* asset = findAsset(key); asset && asset->kind() == Asset::Kind::Picture) {
            pixels += declaredPixels(asset->bytes());
        }
    }
    return pixels;
}

// Searches in order of registration, so the first of two equal keys wins. The position found in
// the names is used as the index into the assets.
const Asset* Module::findAsset(std::string_view key) const {
    const auto found = std::find(assetNames_.begin(), assetNames_.end(), key);
    return found == assetNames_.end() ? nullptr : &assetData_[found - assetNames_.begin()];
}

std::shared_ptr<Clip> Module::createDisplay(Fonts& fonts) const {
    return buildDisplayTree(*this, manifest_, fonts);
}

// Both lists must grow together, because findAsset relies on equal positions.
void Module::registerClass(std::string assetName, Asset assetData) {
    assetNames_.push_back(std::move(assetName));
    assetData_.push_back(std::move(assetData));
}

} // namespace platform
