/*
 * Shows a rotating banner of house ads above the game. `loadAndShowAd` makes a fresh container and
 * requests a list, from the server feed or from the packaged file, and the answer later arrives in
 * `receiveList`, which builds the rotator. A failed load or an empty list leads to one further try
 * with the packaged file. `visible_` remembers what the game last asked for, so a list that
 * arrives while the ad is hidden stays off the stage.
 */
#include "host/adservices/InGameAd.h"

#include "common/Error.h"
#include "common/Url.h"
#include "host/adservices/house/AdvertRotator.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/settings/Environment.h"
#include "host/stores/AppContext.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace host {

namespace {

/// Every advert loads its picture at once, so a list is read no further than this.
constexpr std::size_t MOST_ADVERTS = 32;
/// The game or the picker is the stage's bottom child.
constexpr std::size_t ABOVE_THE_GAME = 1;

// Keeps the order of the document: a list of 40 adverts gives the first 32.
std::vector<common::XmlElement> advertsOf(const common::XmlDocument& list) {
    std::vector<common::XmlElement> adverts;
    for (const common::XmlElement advert : list.root().children("advert")) {
        if (adverts.size() == MOST_ADVERTS) {
            break;
        }
        adverts.push_back(advert);
    }
    return adverts;
}

} // namespace

InGameAd::InGameAd(Environment& environment, AppContext& context, QMGameDataAPI& gameData, std::string gameId)
    : log([&environment](const std::string& text, LogLevel level) { environment.console.log(text, level); }),
      environment_(environment),
      context_(context),
      gameData_(gameData),
      gameId_(std::move(gameId)) {}

InGameAd::~InGameAd() {
    // The stage is given the container as a child, so it has to be taken off there too, not just
    // released here.
    if (container_) {
        container_->removeFromParent();
    }
}

void InGameAd::loadAndShowAd(int x, int y) {
    if (disposed_) {
        return;
    }
    // Cancels a pending load and drops the old banner, so repeated calls leave one banner and one
    // request.
    removeBanner();
    container_ = std::make_shared<platform::Container>();
    container_->setName("houseAd");
    container_->setScope(environment_.runtime.scheduler().scope());
    environment_.screen.scalePanel(*container_);
    // Must follow `scalePanel`, because the position is multiplied by the scale set there: x = 10
    // at a scale of 1.5 lands at 15.
    container_->setPosition(x * container_->scaleX(), y * container_->scaleY());

    if (context_.useMoreGames()) {
        loadFeed();
    } else {
        loadPackagedList();
    }
    visible_ = true;
}

void InGameAd::showAd() {
    visible_ = true;
    if (container_) {
        log("showingAd", LogLevel::Info);
        // Until the list has arrived, this puts an empty container on the stage, and the rotator
        // appears in it later.
        environment_.runtime.stage().addChildAt(container_, ABOVE_THE_GAME);
    }
}

void InGameAd::hideAd() {
    visible_ = false;
    if (container_) {
        log("hidingAd", LogLevel::Info);
        container_->removeFromParent();
    }
}

void InGameAd::showNextAd() {
    if (adRotator_) {
        adRotator_->nextAdvert();
    }
}

void InGameAd::shutdownAd() {
    environment_.debug.textDebug("shutting down ad");
    // `disposed_` is set only if there is a banner, and from then on `loadAndShowAd` does nothing.
    if (container_) {
        disposed_ = true;
        removeBanner();
    }
}

void InGameAd::loadFeed() {
    // The ID is encoded so that a character such as "&" in it cannot start another parameter.
    const std::string address = context_.inGameAdURL() + "&g=" + common::encodeComponent(gameId_);
    environment_.debug.textDebug("Loading Ad InGameAd: " + address);
    // Read when the list arrives, to choose the link handler, so it has to match the request being
    // sent.
    fromFeed_ = true;
    listLoad_ =
        environment_.runtime.http().send({.url = address, .mostBytes = LONGEST_ANSWER},
                                         {.done = std::bind_front(&InGameAd::receiveList, this),
                                          .failed = std::bind_front(&InGameAd::receiveFailure, this)});
}

void InGameAd::loadPackagedList() {
    const std::string address = context_.localAdURL();
    environment_.debug.textDebug("loading:" + address);
    log("loading:" + address, LogLevel::Info);
    fromFeed_ = false;
    listLoad_ = environment_.runtime.loader().loadBytes(
        address, {.done = std::bind_front(&InGameAd::receiveList, this),
                  .failed = std::bind_front(&InGameAd::receiveFailure, this)});
}

void InGameAd::fallBack() {
    // The flag is never reset, so an object falls back at most once. Without it, an empty or
    // unreadable packaged file would be requested over and over.
    if (!fellBack_) {
        fellBack_ = true;
        loadPackagedList();
    }
}

void InGameAd::receiveList(const std::string& text) {
    log("Ad Loaded successfully.", LogLevel::Info);
    common::XmlDocument list;
    try {
        list = common::XmlDocument::parse(text, "the list of house ads");
    } catch (const common::Error& error) {
        environment_.debug.textDebug(error.what());
        // Text that does not parse ends here with a log line; the fallback is for empty lists and
        // failed loads.
        return;
    }
    const auto adverts = advertsOf(list);
    if (adverts.empty()) {
        fallBack();
        return;
    }
    log("Creating ad rotator..", LogLevel::Info);
    // `container_` exists here because `removeBanner` cancels the load before it drops the
    // container. Links in adverts from the feed go through `outsideLinks`, those in packaged
    // adverts through `urlHandler`.
    adRotator_ = container_->add<AdvertRotator>(
        adverts,
        AdvertServices{environment_, fromFeed_ ? context_.outsideLinks() : context_.urlHandler(), gameData_});
    gameData_.logStat(QMGameDataAPI::STAT_ADVERT_VIEW);
    if (visible_) {
        showAd();
    }
}

void InGameAd::receiveFailure(const platform::Failure& failure) {
    // Tested before `fallBack` sets the flag, so the line is logged for the first failure but not
    // for one after the fallback.
    if (!fellBack_) {
        log("[ERROR] could not load ad from server. We will load local version.:" + failure.message,
            LogLevel::Info);
    }
    fallBack();
}

void InGameAd::removeBanner() {
    // Comes first, so that no answer can reach `receiveList` once the container is gone.
    listLoad_.cancel();
    if (container_) {
        container_->removeFromParent();
        container_.reset();
    }
    if (adRotator_) {
        adRotator_->dispose();
        adRotator_.reset();
    }
}

} // namespace host
