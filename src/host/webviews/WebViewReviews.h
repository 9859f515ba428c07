#pragma once

#include "platform/display/Geometry.h"
#include "platform/loop/Connection.h"

#include <memory>
#include <string>

namespace platform {
class Node;
class Runtime;
class WebView;
} // namespace platform

namespace host {

class OutsideLinks;

/// The picker's news page, in a rectangle of the stage. The links that the player follows in it open
/// outside the app.
class WebViewReviews {
public:
    /// Starts loading at once; nothing shows until the load has ended.
    WebViewReviews(platform::Runtime& runtime, const platform::Rect& area, OutsideLinks& links,
                   const std::string& address);
    WebViewReviews(const WebViewReviews&) = delete;
    WebViewReviews& operator=(const WebViewReviews&) = delete;
    ~WebViewReviews();

    void show();
    void hide();

private:
    void settleOn(std::shared_ptr<platform::Node> content);
    std::shared_ptr<platform::Node> makeErrorPanel() const;

    platform::Runtime& runtime_;
    std::shared_ptr<platform::WebView> webView_;
    std::shared_ptr<platform::Node> content_; ///< The page, or the message in its place; null while loading.
    bool hidden_ = false;
    platform::Connections firstLoad_;
    platform::Connection navigations_;
};

} // namespace host
