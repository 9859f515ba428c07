/*
 * Shows the more-games page, or a picture, and closes through the command it was given. Reaching
 * the stage triggers open(), which chooses between the two. The web view joins the display only
 * when its load completes, so the status text shows until then. A navigation away from the page is
 * cancelled and goes either to close() or to the filter for outside links. Leaving the stage
 * clears connections_, so the panel cannot open a second time.
 */
#include "host/webviews/MoreGamesShim.h"

#include "common/Strings.h"
#include "host/apis/QMGameDataAPI.h"
#include "host/commands/ICommand.h"
#include "host/settings/Environment.h"
#include "host/stores/AppContext.h"
#include "host/webviews/StatusText.h"
#include "platform/Runtime.h"
#include "platform/display/Picture.h"
#include "platform/input/Events.h"
#include "platform/web/WebView.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace host {

namespace {

constexpr std::array CLOSE_ADDRESSES = {"http://wrapper.close", "http://wrapper.close/", "wrapper://close/"};

bool isCloseAddress(const std::string& address) {
    return std::ranges::count(CLOSE_ADDRESSES, common::toLower(address)) > 0;
}

std::string addressOfPage(const std::string& base, const AppContext& context, const ALSettings& settings) {
    // The site expects both the doubled slash after the base and the developer "null".
    const auto developer = context.developer == "default" ? "" : "/" + context.developer.value_or("null");
    // With base "B/", platform "amazon" and id "app", an unset developer gives
    // "B//v/2/amazon/app/null/", "default" gives "B//v/2/amazon/app/", and "dev" gives
    // "B//v/2/amazon/app/dev/".
    return fmt::format("{}/v/{}/{}/{}{}/", base.empty() ? context.moreGamesBaseURL() : base,
                       MoreGamesShim::VERSION, context.getPlatformName(), settings.applicationId(),
                       developer);
}

} // namespace

MoreGamesShim::MoreGamesShim(Environment& environment, const AppContext& context, QMGameDataAPI& gameData,
                             Options options)
    : environment_(environment),
      context_(context),
      gameData_(gameData),
      closeCommand_(std::move(options.closeCommand)),
      pageArea_(environment.screen.renderMode() == "gpu" ? options.area.inflated(0, -context.yOffset)
                                                         : options.area),
      pageAddress_(addressOfPage(options.baseAddress, context, environment.settings)) {
    setName("moreGames");
    graphics().fillRect(pageArea_, StatusText::BACKGROUND);
    environment_.debug.textDebug("MoreGames URL: " + pageAddress_);
    environment_.debug.textDebug(fmt::format("Web rect:(x={}, y={}, w={}, h={})", pageArea_.x, pageArea_.y,
                                             pageArea_.width, pageArea_.height));
    status_ = add<StatusText>(environment_.runtime.fonts(), pageArea_);
    connections_ += addedToStage.connect([this] { open(); });
    connections_ += removedFromStage.connect([this] { cleanUp(); });
}

void MoreGamesShim::open() {
    if (!context_.useMoreGames() || environment_.settings.is("loc", "true")) {
        showPicture();
    } else {
        loadPage();
    }
    gameData_.logStat(QMGameDataAPI::STAT_MOREGAMES_OPEN);
}

void MoreGamesShim::showPicture() {
    environment_.screen.scalePanel(*this);
    const auto show = [this](std::shared_ptr<platform::Bitmap> bitmap) {
        const auto button = add<platform::Container>();
        button->add<platform::Picture>(std::move(bitmap));
        connections_ += button->clicked.connect([this](auto&) { close(); });
    };
    const auto* file = environment_.screen.landscape() ? "moregamesL.jpg" : "moregamesP.jpg";
    connections_ += environment_.runtime.loader().loadPicture(file, {.done = show});
}

void MoreGamesShim::loadPage() {
    status_->setText("Loading...");
    webView_ = std::make_shared<platform::WebView>(environment_.runtime.scheduler(), pageArea_);
    // Held apart from connections_, so that cleanUp() does not cut it off.
    completions_ = webView_->loadCompleted.connect([this] { onLoadComplete(); });
    connections_ += webView_->loadFailed.connect([this](const std::string&) { onLoadError(); });
    connections_ +=
        webView_->locationChanging.connect([this](auto& navigation) { onNavigation(navigation); });
    // Taps on the page are the page's own, also after an error.
    connections_ += webView_->clicked.connect([](auto& event) { event.stopPropagation(); });
    // Comes last, so that the handlers are connected before the load can report anything.
    webView_->load(pageAddress_);
}

// Off stage, completed_ is left as it was. After a failure the flag is set but the page stays
// hidden, so the error message remains in view.
void MoreGamesShim::onLoadComplete() {
    environment_.debug.textDebug("load complete with page title:" + webView_->title());
    environment_.debug.textDebug("load complete with location:" + webView_->location());
    // Only the first completion shows the page, and only while the panel is up: after it has left the
    // stage, completions are only logged.
    if (stage() && !std::exchange(completed_, true) && !failed_) {
        addChild(webView_);
    }
}

// If the load fails again, failed_ keeps a second click handler from being connected, which would
// run the close command twice for one tap.
void MoreGamesShim::onLoadError() {
    environment_.debug.textDebug("load error on more games page.");
    status_->setText("This feature requires an internet connection.\n"
                     "Please use your back button to return to the game.");
    if (!std::exchange(failed_, true)) {
        connections_ += clicked.connect([this](auto&) { close(); });
    }
}

// The page's own address passes untouched, or its first load would be cancelled. For other links,
// cancelling keeps the page in the panel while the link opens elsewhere, if the filter lets it.
void MoreGamesShim::onNavigation(platform::Navigation& navigation) {
    if (isCloseAddress(navigation.address)) {
        navigation.cancel();
        close();
    } else if (navigation.address != pageAddress_) {
        navigation.cancel();
        context_.outsideLinks().handleNavigation(navigation);
    }
}

// Needs the panel to be owned by a shared_ptr. When self goes, the panel may go too, so callers
// must not touch members after this returns.
void MoreGamesShim::close() {
    // The command lets go of this panel.
    const auto self = shared_from_this();
    closeCommand_->execute();
}

void MoreGamesShim::cleanUp() {
    connections_.clear();
    // The page goes with the panel; until then its completions are still logged.
    if (webView_) {
        webView_->removeFromParent();
    }
}

} // namespace host
