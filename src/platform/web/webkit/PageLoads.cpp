/*
 * Turns the signals of a WebKit view into a queue of events that the owner fetches one at a time.
 * A navigation that the owner must judge waits there with its WebKit decision: `poll` hands it
 * out, `allowNavigation` accepts it, and dropping it refuses it. The phase, moved by `load` and by
 * the signals, tells the owner's loads from the page's navigations and keeps the late end of an
 * earlier load from passing for that of a new one.
 */
#include "platform/web/webkit/PageLoads.h"

#include <fmt/core.h>

namespace platform {

namespace {

using Kind = BrowserPage::Event::Kind;

constexpr guint FIRST_ERROR_STATUS = 400;
/// Runs where the page's own scripts cannot reach it.
constexpr const char* SCRIPT_WORLD = "lamplighter";
// `frame.src` gives the resolved address, so it can be compared with that of the navigation even
// if the page wrote a relative one.
constexpr const char* IS_FRAME_SCRIPT =
    "return [...document.querySelectorAll('iframe, frame')].some(frame => frame.src === address);";

std::string addressOf(WebKitNavigationAction* action) {
    return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

WebKitNavigationAction* actionOf(WebKitPolicyDecision* decision) {
    return webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
}

BrowserPage::Event navigationTo(WebKitNavigationAction* action) {
    // The redirect is tested first, so it counts as one even if it also carries a user gesture.
    const auto cause = webkit_navigation_action_is_redirect(action)       ? NavigationCause::Redirect
                       : webkit_navigation_action_is_user_gesture(action) ? NavigationCause::Player
                                                                          : NavigationCause::Page;
    return {Kind::Navigating, addressOf(action), cause};
}

} // namespace

PageLoads::PageLoads(WebKitWebView* view) : view_(view), lifetime_(g_cancellable_new()) {
    g_signal_connect(view, "decide-policy", G_CALLBACK(onPolicy), this);
    g_signal_connect(view, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect(view, "load-failed", G_CALLBACK(onLoadFailed), this);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(onCrash), this);
    g_signal_connect(view, "create", G_CALLBACK(onNewWindow), this);
}

PageLoads::~PageLoads() {
    // The view must still exist here. With the handlers gone, nothing that is set off by refusing
    // the queued decisions can call back, and the cancelled `lifetime_` tells script answers still
    // under way to leave this object alone.
    g_signal_handlers_disconnect_by_data(view_, this);
    g_cancellable_cancel(lifetime_.get());
}

void PageLoads::refuse(WebKitPolicyDecision* decision) {
    // This does nothing to a decision that has been made.
    webkit_policy_decision_ignore(decision);
    g_object_unref(decision);
}

void PageLoads::load(const std::string& address) {
    // In this phase `judgeNavigation` lets the next navigation through unasked, unless it is a
    // redirect.
    phase_ = Phase::Requested;
    webkit_web_view_load_uri(view_, address.c_str());
}

std::optional<BrowserPage::Event> PageLoads::poll() {
    // This refuses the decision that was polled last if it has not been used, even when nothing
    // else is pending.
    polled_ = {};
    if (pending_.empty()) {
        return std::nullopt;
    }
    polled_ = std::move(pending_.front());
    pending_.pop_front();
    return polled_.event;
}

void PageLoads::allowNavigation() {
    // An empty `polled_` fails this test too, so a call without a navigation does nothing.
    if (!isWebAddress(polled_.event.text)) {
        return;
    }
    if (polled_.decision) {
        webkit_policy_decision_use(polled_.decision.get());
    } else {
        // A navigation that asked for a new window has no decision to use and is loaded in this
        // view instead.
        load(polled_.event.text);
    }
}

gboolean PageLoads::onPolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                             PageLoads* self) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        self->judgeNavigation(decision);
    } else if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        self->judgeResponse(decision);
    } else {
        // What is left is a request for a new window. It is queued as a navigation of this view,
        // and its own decision is ignored so that no window opens.
        onNewWindow(self->view_, actionOf(decision), self);
        webkit_policy_decision_ignore(decision);
    }
    // Tells WebKit that the decision is taken care of, even if it is made later; otherwise the
    // default handler would make it.
    return TRUE;
}

GtkWidget* PageLoads::onNewWindow(WebKitWebView*, WebKitNavigationAction* action, PageLoads* self) {
    self->pending_.push_back({navigationTo(action)});
    return nullptr;
}

// The engine does not say whether a navigation is the page's or that of a frame in it.
void PageLoads::judgeNavigation(WebKitPolicyDecision* decision) {
    WebKitNavigationAction* action = actionOf(decision);
    const std::string address = addressOf(action);
    const bool redirect = webkit_navigation_action_is_redirect(action);
    // This is the address given to `load`. Moving the phase on makes sure that only one navigation
    // passes this way.
    if (phase_ == Phase::Requested && !redirect) {
        phase_ = Phase::Provisional;
        webkit_policy_decision_use(decision);
    } else if (address.starts_with("about:") ||
               (redirect && phase_ != Phase::Provisional && isWebAddress(address))) {
        // The page's own redirects come in the provisional phase, so one at another time is taken
        // for a frame's and goes ahead unasked.
        webkit_policy_decision_use(decision);
    } else {
        // The added reference keeps the decision open after the signal has returned, so the
        // navigation waits for its verdict.
        Pending navigation{navigationTo(action), Decision(g_object_ref(decision))};
        // Links, forms and reloads have types of their own. Only the remaining type can be a frame
        // being filled, which is worth asking the page about.
        if (!redirect && isWebAddress(address) &&
            webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_OTHER) {
            reportUnlessOfFrame(std::move(navigation));
        } else {
            pending_.push_back(std::move(navigation));
        }
    }
}

void PageLoads::reportUnlessOfFrame(Pending navigation) {
    // Lives on the heap until the answer comes. It has its own reference to the cancellable,
    // because the asker may be gone by then.
    struct Question {
        PageLoads* asker;
        Handle<GCancellable, g_object_unref> askerLifetime;
        Pending navigation;
    };
    const auto answered = [](GObject* view, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Question> question(static_cast<Question*>(data));
        const Handle<JSCValue, g_object_unref> isFrame(
            webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, nullptr));
        // This must come before any use of `asker`, which dangles once the cancellable is
        // cancelled. The decision is then refused along with the question.
        if (g_cancellable_is_cancelled(question->askerLifetime.get())) {
            return;
        }
        // If the script failed, `isFrame` is null and the navigation is left to the owner to
        // judge.
        if (isFrame && jsc_value_to_boolean(isFrame.get())) {
            webkit_policy_decision_use(question->navigation.decision.get());
        } else {
            question->asker->pending_.push_back(std::move(question->navigation));
        }
    };

    // The address has to be read here, before `navigation` is moved into the question.
    GVariant* arguments = g_variant_new_parsed("{'address': <%s>}", navigation.event.text.c_str());
    auto question = std::make_unique<Question>(
        Question{this, {g_object_ref(lifetime_.get()), {}}, std::move(navigation)});
    webkit_web_view_call_async_javascript_function(view_, IS_FRAME_SCRIPT, -1, arguments, SCRIPT_WORLD,
                                                   nullptr, lifetime_.get(), answered, question.release());
}

void PageLoads::judgeResponse(WebKitPolicyDecision* decision) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    const guint status =
        webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(response));
    const bool showable = webkit_response_policy_decision_is_mime_type_supported(response);
    if (showable && status < FIRST_ERROR_STATUS) {
        webkit_policy_decision_use(decision);
        return;
    }
    webkit_policy_decision_ignore(decision);
    // An image or a frame that fails is left out without ending the load. For the page itself, a
    // 404 gives "HTTP status 404", and a 200 with a type that cannot be shown gives "The answer is
    // no page".
    if (webkit_response_policy_decision_is_main_frame_main_resource(response)) {
        fail(status < FIRST_ERROR_STATUS ? "The answer is no page" : fmt::format("HTTP status {}", status));
    }
}

void PageLoads::onLoadChanged(WebKitWebView*, WebKitLoadEvent event, PageLoads* self) {
    // The end of an earlier load may come after the next has been asked for.
    if (self->phase_ == Phase::Requested) {
        return;
    }
    if (event == WEBKIT_LOAD_FINISHED) {
        // After a failure the phase is idle, so the finish that follows does not report a
        // completion as well.
        if (self->phase_ == Phase::Committed) {
            self->complete();
        }
    } else {
        self->phase_ = event == WEBKIT_LOAD_COMMITTED ? Phase::Committed : Phase::Provisional;
    }
}

gboolean PageLoads::onLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, PageLoads* self) {
    const bool cancelled = g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                           g_error_matches(error, WEBKIT_POLICY_ERROR,
                                           WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
    // A load that was overtaken or refused is no failure. It ends the provisional phase, but a
    // requested load is still to come and a committed page is still there, so those phases stay.
    if (!cancelled) {
        self->fail(error->message);
    } else if (self->phase_ == Phase::Provisional) {
        self->phase_ = Phase::Idle;
    }
    // The engine would go on to load an error page of its own.
    return TRUE;
}

void PageLoads::onCrash(WebKitWebView*, WebKitWebProcessTerminationReason, PageLoads* self) {
    self->fail("The browser engine has stopped");
}

void PageLoads::complete() {
    // For a port that it will not speak to, the engine shows a blank page and calls that a success.
    WebKitWebResource* page = webkit_web_view_get_main_resource(view_);
    WebKitURIResponse* response = page ? webkit_web_resource_get_response(page) : nullptr;
    // A status of 0 means that no HTTP answer lies behind the page.
    if (!response || webkit_uri_response_get_status_code(response) == 0) {
        fail("The address was refused");
        return;
    }
    phase_ = Phase::Idle;
    pending_.push_back({{Kind::Completed}});
}

void PageLoads::fail(const std::string& reason) {
    phase_ = Phase::Idle;
    pending_.push_back({{Kind::Failed, reason}});
}

} // namespace platform
