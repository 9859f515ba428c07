#pragma once

#include "common/Xml.h"
#include "platform/display/Container.h"

namespace host {

struct Environment;
class IURLHandler;
class QMGameDataAPI;

/// What the adverts of a banner work with.
struct AdvertServices {
    Environment& environment;
    IURLHandler& urlHandler;
    QMGameDataAPI& gameData;
};

/// One house advert: a picture that opens its link when it is tapped.
class Advert : public platform::Container {
public:
    /// Starts loading the picture.
    Advert(common::XmlElement element, const AdvertServices& services);

    void loadImage();

private:
    void showImage(std::string bytes);
    /// Keeps the advert's place open to taps when it has no picture to show.
    void stayBlank();
    void follow();

    AdvertServices services_;
    std::string id_;
    std::string imageUrl_;
    std::string link_;
    std::shared_ptr<platform::Container> image_;
    platform::Connection load_;
    platform::Connection tap_;
};

} // namespace host
