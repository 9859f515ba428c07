#pragma once

#include "platform/display/Node.h"
#include "platform/web/BrowserPage.h"

namespace platform {

class Bitmap;
class Scheduler;

/// A navigation that the page has started: by a link, a script or a redirect.
struct Navigation {
    std::string address;
    NavigationCause cause = NavigationCause::Page;
    bool cancelled = false;

    void cancel() { cancelled = true; }
};

/// A web page as a node. It loads whether or not it is on a stage: adding and removing it is what attaches
/// and detaches it. Its signals are emitted inside the scheduler's scope, never during a call of `load`, and
/// a listener may destroy the view.
///
/// The browser engine is loaded by the first `load`. Where it is missing, or there is no display, every page
/// fails to load. Only http and https pages load, and they cannot reach local files.
class WebView : public Node {
public:
    /// `viewport` gives the node's position and size.
    WebView(Scheduler& scheduler, const Rect& viewport);
    ~WebView() override;

    NodeKind kind() const override { return NodeKind::Web; }

    Rect viewport() const { return {x(), y(), size_.width, size_.height}; }
    void setViewport(const Rect& viewport);

    void load(const std::string& address);
    std::string location() const;
    /// The engine may learn it a moment after the load has completed.
    std::string title() const;

    Signal<> loadCompleted;
    /// Gives the reason. An error status is a failure; a navigation that a listener cancelled is not.
    Signal<const std::string&> loadFailed;
    /// Not emitted for the address given to `load`.
    Signal<Navigation&> locationChanging;

protected:
    Rect contentBounds() const override;
    void paintContent(Canvas& canvas) const override;
    void stageChanged() override;
    InputHandler* inputHandler() override;

private:
    void open(const std::string& address);
    void fitPage();
    void poll();
    void showPixels();

    Scheduler& scheduler_;
    Size size_;
    std::unique_ptr<BrowserPage> page_;
    std::shared_ptr<Bitmap> pixels_;
    bool pixelsStale_ = false;
    Connection polling_;
    Connection failing_;
};

} // namespace platform
