/*
 * Shows the page of a browser engine as a bitmap in the display tree. The first `load` creates the
 * page and a timer, and each tick fits the page to the view, lets the engine work, turns its
 * events into signals and copies new pixels. An error in starting a load is posted to the
 * scheduler and comes out as a signal too, so callers of `load` need not catch it.
 */
#include "platform/web/WebView.h"

#include "common/Error.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Canvas.h"
#include "platform/display/render/Layer.h"
#include "platform/loop/Scheduler.h"
#include "platform/modules/ModuleLibrary.h"
#include "platform/web/BrowserPage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

constexpr double POLL_INTERVAL = 16;
constexpr Color BLANK_PAGE{0xFFFFFF};

std::unique_ptr<BrowserPage> createPage() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw common::Error("There is no display for the browser engine");
    }
    auto* create = reinterpret_cast<BrowserPageFactory*>(
        findInstalledSymbol("liblamplighter-browser.so", BROWSER_PAGE_FACTORY));
    std::unique_ptr<BrowserPage> page(create());
    if (!page) {
        throw common::Error("The browser engine cannot start");
    }
    return page;
}

} // namespace

WebView::WebView(Scheduler& scheduler, const Rect& viewport) : scheduler_(scheduler) {
    setViewport(viewport);
}

WebView::~WebView() = default;

void WebView::setViewport(const Rect& viewport) {
    setPosition(viewport.x, viewport.y);
    // The page itself follows in `fitPage` on the next poll, so several changes between two polls
    // cost one resize.
    size_ = viewport.empty() ? Size{} : Size{viewport.width, viewport.height};
    invalidateContent();
}

void WebView::load(const std::string& address) {
    // A new load drops the report of an earlier failure that is still waiting.
    failing_.cancel();
    try {
        open(address);
    } catch (const common::Error& error) {
        failing_ = scheduler_.post([this, reason = std::string(error.what())] {
            // A listener may let go of the last reference to the view, which must last until the
            // signal has been emitted.
            const auto keepAlive = shared_from_this();
            loadFailed.emit(reason);
        });
    }
}

void WebView::open(const std::string& address) {
    if (!isWebAddress(address)) {
        throw common::Error("Not an http or https address: " + address);
    }
    // When `createPage` throws, `page_` stays null, so the next load tries again.
    if (!page_) {
        page_ = createPage();
        polling_ = scheduler_.every(POLL_INTERVAL, [this] { poll(); });
        fitPage();
    }
    page_->load(address);
}

std::string WebView::location() const {
    return page_ ? page_->location() : "";
}

std::string WebView::title() const {
    return page_ ? page_->title() : "";
}

void WebView::fitPage() {
    // Off the stage there is no density to go by, so an existing bitmap keeps its size until the
    // view is back. The first one is made at density 1.
    if (pixels_ && !stage()) {
        return;
    }
    const double wanted = stage() ? stage()->pixelDensity() : 1;
    const Point affordable = Layer::affordable({wanted, wanted}, contentBounds());
    // The page has a single zoom, so the scarcer direction decides: 2 by 1.5 gives 1.5.
    const double density = std::min(affordable.x, affordable.y);
    if (!pixels_ || pixels_->density() != density || pixels_->rect() != contentBounds()) {
        const auto previous =
            std::exchange(pixels_, Bitmap::create(size_.width, size_.height, BLANK_PAGE, density));
        if (previous) {
            // It stands in until the page has been drawn at its new size.
            pixels_->draw(*previous);
        }
        // The density doubles as the zoom, so 800 pixels at density 2 are laid out like 400 at
        // density 1.
        page_->resize(pixels_->pixelWidth(), pixels_->pixelHeight(), density);
        invalidateContent();
    }
}

void WebView::poll() {
    using Kind = BrowserPage::Event::Kind;
    const auto keepAlive = shared_from_this();
    fitPage();
    page_->pump();
    while (const auto event = page_->poll()) {
        if (event->kind == Kind::Repainted) {
            pixelsStale_ = true;
        } else if (event->kind == Kind::Completed) {
            loadCompleted.emit();
        } else if (event->kind == Kind::Failed) {
            loadFailed.emit(event->text);
        } else {
            // The listener's verdict must be passed on before the next `poll`, which cancels a
            // navigation that was not allowed.
            Navigation navigation{event->text, event->cause};
            locationChanging.emit(navigation);
            if (!navigation.cancelled) {
                page_->allowNavigation();
            }
        }
    }
    showPixels();
}

void WebView::showPixels() {
    // Off the stage the flag stays set, so the latest picture is copied once the view is back.
    if (pixelsStale_ && stage()) {
        pixelsStale_ = false;
        page_->copyPixels(*pixels_);
        pixels_->invalidate();
        invalidateContent();
    }
}

Rect WebView::contentBounds() const {
    return {0, 0, size_.width, size_.height};
}

void WebView::paintContent(Canvas& canvas) const {
    if (pixels_) {
        canvas.drawBitmap(*pixels_);
    } else {
        canvas.fill(Path::rect(contentBounds()), BLANK_PAGE);
    }
}

void WebView::stageChanged() {
    // The page goes on running off the stage, so it has to be told that it has lost the focus.
    if (page_ && !stage()) {
        page_->focusChanged(false);
    }
}

// Null until the first load has created the page.
InputHandler* WebView::inputHandler() {
    return page_.get();
}

} // namespace platform
