/*
 * Sends requests through the app's HTTP service, mostly to a local test server, and checks what
 * comes back as a single string. The fixture's fetch() starts a request, lets the app settle and
 * returns the body or the reason for the failure, so that a case often takes one line. Tests set
 * the server's answers first and read the requests it recorded afterwards, which also proves when
 * nothing was sent.
 */
#include "support/TestApp.h"
#include "support/TestServer.h"
#include "support/TightMemory.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using test::TestServer;
using testing::HasSubstr;
using testing::StartsWith;
using Delivery = TestServer::Answer::Delivery;

struct HttpTest : testing::Test {
    /// The body, or "failed: " and the reason.
    std::string fetch(HttpRequest request) {
        // Both callbacks append, so a request that reported twice, or gave both a body and a
        // failure, would show in the text.
        std::string outcome;
        const auto pending = app.runtime().http().send(
            std::move(request), {[&](const std::string& body) { outcome += body; },
                                 [&](const Failure& failure) { outcome += "failed: " + failure.message; }});
        EXPECT_EQ(outcome, "") << "answered from inside the call";
        app.settle();
        return outcome;
    }

    // Declared before the app and therefore destroyed after it, so the server outlives the
    // requests that the app still holds.
    TestServer server;
    test::TestApp app;
};

TEST_F(HttpTest, SendsHeadersAndBodiesAndFollowsRedirects) {
    // The explicit length keeps the zero byte, at which a plain C string would end after "a".
    const std::string binary("a\0b", 3);
    server.on("/moved", {.status = 302, .headers = {{"Location", "/here"}}});
    server.on("/here", {binary});
    EXPECT_EQ(fetch({server.url("moved")}), binary);
    EXPECT_EQ(fetch({server.url("here"), "k=v", {{"dso-ctx", "ark"}}}), binary);

    auto post = server.requests().back();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, "k=v");
    EXPECT_EQ(post.headers["dso-ctx"], "ark");
    EXPECT_EQ(post.headers["Content-Type"], "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, AnythingButAWholeGoodAnswerIsAFailure) {
    app.installation().write("secret", "secret");
    server.on("/error", {"sorry", 500});
    server.on("/cut", {.body = "0123456789", .delivery = Delivery::CutShort});
    server.on("/huge", {std::string(2'000'000, 'x')});
    server.on("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.on("/file", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    for (const std::string& url :
         {server.url("error"), server.url("cut"), server.url("huge"), server.url("loop"), server.url("file"),
          TestServer::deadUrl(), std::string("api/logStat"), "file://" + app.installation().path("secret")}) {
        const std::string outcome = fetch({url + "?email=private"});
        EXPECT_THAT(outcome, StartsWith("failed: ")) << url;
        EXPECT_THAT(outcome, testing::Not(HasSubstr("private")));
    }
}

TEST_F(HttpTest, AnAnswerThatMemoryCannotHoldFailsAndTheAppGoesOn) {
    if (!test::TightMemory::FAILS_ALLOCATIONS) {
        GTEST_SKIP() << "this allocator ends the process where memory runs out, as it is meant to";
    }
    constexpr std::size_t VAST = 1UL << 30;
    server.on("/vast", {.delivery = Delivery::Made, .length = VAST});
    // EXPECT_EXIT runs this in a child process, so neither the limit of 192 MiB nor the exit
    // reaches the other tests. The answer of 1 GiB cannot fit, and the exit code carries the
    // verdict back.
    const auto fetchWithLittleMemory = [&] {
        const test::TightMemory tight(192UL << 20);
        const std::string outcome = fetch({.url = server.url("vast"), .mostBytes = VAST});
        std::exit(outcome.ends_with("there is not enough memory for the answer") ? 0 : 1);
    };
    EXPECT_EXIT(fetchWithLittleMemory(), testing::ExitedWithCode(0), "");
}

TEST_F(HttpTest, ALineBreakNeverAddsAHeader) {
    EXPECT_THAT(fetch({server.url(), {}, {{"dso-pavi", "x\r\nInjected: 1"}}}), StartsWith("failed: "));
    EXPECT_THAT(fetch({server.url("a\r\nInjected: 1")}), StartsWith("failed: "));
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(HttpTest, HttpsIsVerifiedAndNeverLeftForHttp) {
    TestServer secure(TestServer::Protocol::Https);
    secure.on("/", {"trusted"});
    // Leads from HTTPS to the fixture's plain server, whose empty list of requests at the end
    // proves that the redirect was not followed.
    secure.on("/down", {.status = 302, .headers = {{"Location", server.url()}}});
    EXPECT_THAT(fetch({secure.url()}), StartsWith("failed: "));
    app.system().transport().trustOnly(secure.certificate());
    EXPECT_EQ(fetch({secure.url()}), "trusted");
    EXPECT_THAT(fetch({secure.url("down")}), StartsWith("failed: "));
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(HttpTest, ASlowServerHoldsUpNothingAndARequestMayCancelItself) {
    server.on("/", {.body = "12345", .delivery = Delivery::Held});
    Connection request;
    double loaded = 0;
    request = app.runtime().http().send({server.url()}, {.done = [](const std::string&) { ADD_FAILURE(); },
                                                         .progress =
                                                             [&](double bytes, double) {
                                                                 // Cancelling from inside the callback must leave its
                                                                 // captures alive, since the next line still writes
                                                                 // through one of them. All five bytes have arrived
                                                                 // by then, yet `done` must not be called.
                                                                 request.cancel();
                                                                 loaded = bytes;
                                                             }});
    // The answer is still held back, so this wait has to come to an end with the request
    // unfinished.
    EXPECT_FALSE(app.system().settle(20));
    server.release();
    app.settle();
    EXPECT_EQ(loaded, 5);
}

} // namespace
} // namespace platform
