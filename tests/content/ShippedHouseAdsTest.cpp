/*
 * Reads the advert list of each platform from the installation, decodes every picture it names and
 * checks its size and link. The paths in the lists are relative to the installation.
 */
#include "common/Xml.h"
#include "platform/display/PictureCodec.h"
#include "platform/storage/Files.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(ShippedHouseAds, EveryListNamesPackagedPicturesOfTheBannersSizeAndWholeLinks) {
    const platform::Files installation(LAMPLIGHTER_INSTALLATION);
    for (const std::string platformName : {"appworld", "nook", "ark", "desktop"}) {
        const std::string file = "ads/adverts-" + platformName + ".xml";
        SCOPED_TRACE(file);
        const auto list = common::XmlDocument::parse(installation.read(file), file);
        // A list without adverts fails here, where the loop below would have nothing to check.
        EXPECT_EQ(common::attribute(list.root().child("advert"), "id"), "1");
        for (const common::XmlElement advert : list.root().children("advert")) {
            const std::string imageUrl = common::attribute(advert, "imageUrl");
            const auto picture = platform::decodePicture(installation.read(imageUrl), imageUrl);
            EXPECT_EQ(picture->width(), 300);
            EXPECT_EQ(picture->height(), 250);
            // The link needs a scheme and something after it, as a bare host name would not match.
            EXPECT_THAT(common::attribute(advert, "link"), testing::MatchesRegex("[a-z]+://.+"));
        }
    }
}

} // namespace
} // namespace game
