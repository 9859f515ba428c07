/*
 * Loads one web page and, once the load has ended, puts either that page or an error panel on the
 * stage. Both outcomes meet in `settleOn`, which fixes the content. `show` and `hide` may be
 * called earlier; they then just leave the wish in `hidden_`, which `settleOn` obeys. Navigations
 * are cancelled in the view and handed to `OutsideLinks`.
 */
#include "host/webviews/WebViewReviews.h"

#include "host/stores/OutsideLinks.h"
#include "host/webviews/StatusText.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/web/WebView.h"

namespace host {

WebViewReviews::WebViewReviews(platform::Runtime& runtime, const platform::Rect& area, OutsideLinks& links,
                               const std::string& address)
    : runtime_(runtime), webView_(std::make_shared<platform::WebView>(runtime.scheduler(), area)) {
    firstLoad_ += webView_->loadCompleted.connect([this] { settleOn(webView_); });
    firstLoad_ += webView_->loadFailed.connect([this](const std::string&) { settleOn(makeErrorPanel()); });
    // The handler holds `links` by reference, so `links` has to outlive this connection.
    navigations_ = webView_->locationChanging.connect([&links](platform::Navigation& navigation) {
        navigation.cancel();
        links.handleNavigation(navigation);
    });
    webView_->load(address);
}

WebViewReviews::~WebViewReviews() {
    hide();
}

void WebViewReviews::show() {
    hidden_ = false;
    if (content_) {
        runtime_.stage().addChild(content_);
    }
}

void WebViewReviews::hide() {
    hidden_ = true;
    if (content_) {
        content_->removeFromParent();
    }
}

void WebViewReviews::settleOn(std::shared_ptr<platform::Node> content) {
    // The first outcome wins: with both connections dropped, a later load event cannot swap the
    // content.
    firstLoad_.clear();
    content_ = std::move(content);
    if (!hidden_) {
        show();
    }
}

std::shared_ptr<platform::Node> WebViewReviews::makeErrorPanel() const {
    const auto panel = std::make_shared<platform::Container>();
    panel->graphics().fillRect(webView_->viewport(), StatusText::BACKGROUND);
    panel->add<StatusText>(runtime_.fonts(), webView_->viewport())
        ->setText("Please check your internet connection.");
    return panel;
}

} // namespace host
