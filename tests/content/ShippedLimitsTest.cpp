/*
 * Walks through the installation and loads each picture and module in it, to show that the limits
 * of the loaders do not refuse shipped content. Files are told apart by their first bytes and not
 * by their names, and those of other kinds are passed over.
 */
#include "content/Shipped.h"
#include "platform/display/Clip.h"
#include "platform/display/PictureCodec.h"
#include "platform/text/Fonts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

/// Every module and picture of the installation, by its path inside it.
std::vector<std::string> shippedFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LAMPLIGHTER_INSTALLATION)) {
        if (entry.is_regular_file()) {
            // Files reads by paths relative to the installation, so the prefix is cut off.
            files.push_back(std::filesystem::relative(entry.path(), LAMPLIGHTER_INSTALLATION).string());
        }
    }
    return files;
}

// The limits on what comes from outside must let through everything that we ship ourselves.
TEST(ShippedLimits, EveryModuleAndPictureLoadsWholeWithinTheLimits) {
    const platform::Files installation(LAMPLIGHTER_INSTALLATION);
    platform::Fonts fonts;
    int modules = 0;
    int pictures = 0;
    for (const std::string& file : shippedFiles()) {
        SCOPED_TRACE(file);
        const std::string bytes = installation.read(file);
        if (platform::looksLikePicture(bytes)) {
            EXPECT_NO_THROW(platform::decodePicture(bytes, file));
            ++pictures;
        } else if (bytes.starts_with("PK\3\4")) {
            std::shared_ptr<const platform::Module> module;
            // Stops the test on failure, since the module would be null in the lines below.
            ASSERT_NO_THROW(module = platform::Module::read(bytes, file));
            for (const platform::Asset& asset : module->assetDataArray()) {
                if (asset.kind() == platform::Asset::Kind::Picture) {
                    EXPECT_NO_THROW(asset.createBitmap()) << asset.fileName();
                    ++pictures;
                }
            }
            EXPECT_NO_THROW(module->createDisplay(fonts));
            ++modules;
        }
    }
    // Lower bounds, so that an incomplete installation cannot pass by having little to load.
    EXPECT_GT(modules, 40);
    EXPECT_GT(pictures, 1400);
}

} // namespace
} // namespace game
