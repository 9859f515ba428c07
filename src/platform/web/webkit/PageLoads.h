#pragma once

#include "platform/Handle.h"
#include "platform/web/BrowserPage.h"

#include <webkit2/webkit2.h>

#include <deque>

namespace platform {

/// Follows the loads of one view, and holds each navigation that the page starts until it has been judged.
class PageLoads {
public:
    explicit PageLoads(WebKitWebView* view);
    PageLoads(const PageLoads&) = delete;
    PageLoads& operator=(const PageLoads&) = delete;
    ~PageLoads();

    void load(const std::string& address);
    std::optional<BrowserPage::Event> poll();
    void allowNavigation();

private:
    /// The engine would take a decision that is dropped for a yes.
    static void refuse(WebKitPolicyDecision* decision);
    using Decision = Handle<WebKitPolicyDecision, refuse>;

    struct Pending {
        BrowserPage::Event event;
        Decision decision; ///< Null for a navigation that asked for a new window.
    };

    enum class Phase { Idle, Requested, Provisional, Committed };

    static gboolean onPolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                             PageLoads* self);
    static void onLoadChanged(WebKitWebView*, WebKitLoadEvent event, PageLoads* self);
    static gboolean onLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, PageLoads* self);
    static void onCrash(WebKitWebView*, WebKitWebProcessTerminationReason, PageLoads* self);
    static GtkWidget* onNewWindow(WebKitWebView*, WebKitNavigationAction* action, PageLoads* self);

    void judgeNavigation(WebKitPolicyDecision* decision);
    void judgeResponse(WebKitPolicyDecision* decision);
    void reportUnlessOfFrame(Pending navigation);
    void complete();
    void fail(const std::string& reason);

    WebKitWebView* view_;
    Handle<GCancellable, g_object_unref> lifetime_;
    Phase phase_ = Phase::Idle;
    std::deque<Pending> pending_;
    Pending polled_;
};

} // namespace platform
