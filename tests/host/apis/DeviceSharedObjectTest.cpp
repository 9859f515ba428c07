/*
 * Tests a device's stored record and its exchange with a server: what is sent, what of an answer
 * is merged and saved, and when the store reports itself synced or offline. Device puts a record
 * in place, opens stores through DeviceStores and notes their events in order. Requests move on
 * when a test settles the app, and the time-out when it advances the clock. The recurring advance
 * by 30 seconds goes past the time-out of about 20, to show that no late event follows.
 */
#include "common/Error.h"
#include "host/EnvironmentFixture.h"
#include "host/apis/DeviceStores.h"
#include "support/FullDisk.h"
#include "support/TestServer.h"

namespace host {
namespace {

using namespace testing;
using platform::Value;
using test::json;
using test::TestServer;
using Delivery = TestServer::Answer::Delivery;

constexpr auto SYNCED = DeviceSharedObject::EVENT_SYNCED;
constexpr auto OFFLINE = DeviceSharedObject::EVENT_OFFLINE;

/// A device whose last run has left {"kept": "old"} in its record.
struct Device : test::EnvironmentFixture {
    explicit Device(const std::string& server)
        : EnvironmentFixture({.deployment = {{"deviceStoreServer", server}}}) {
        app.runtime().records().save("d1", {{"kept", "old"}});
    }

    // The listeners are added once the store has been opened, so an event raised during the
    // opening itself is missed. The desktop test relies on this.
    DeviceSharedObject& prefetch(const std::string& pavi = "d1", const std::string& context = "nook") {
        DeviceSharedObject& store = stores.prefetch(pavi, "com.app", context);
        for (const std::string_view type : {SYNCED, OFFLINE}) {
            listeners += store.addEventListener(type, [this, type] { events.push_back(type); });
        }
        return store;
    }

    // Reads what has been written to storage, not the store's values in memory, so a test can tell
    // the two apart.
    Value saved(std::string_view name = "d1") { return app.runtime().records().load(name); }

    DeviceStores stores{environment};
    std::vector<std::string_view> events;
    // Declared last and so destroyed first: the listeners are cut off before the events they write
    // to and the stores they listen to are gone.
    platform::Connections listeners;
};

TEST(DeviceSharedObject, FetchesMergesAndSavesTheServersValues) {
    TestServer server;
    server.on("/",
              {R"({"subObjects": {"vol": "5"}, "serverSettings": {"level": 3}, "packageNames": ["a", 7]})"});
    Device device(server.url());
    DeviceSharedObject& store = device.prefetch();
    // The record of the last run can be read at once, before the server has answered.
    EXPECT_EQ(store.valueOf("kept"), "old");
    EXPECT_FALSE(store.synced());
    device.app.settle();

    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_THAT(request.headers, IsSupersetOf({Pair("dso-pavi", "d1"), Pair("dso-package", "com.app"),
                                               Pair("dso-ctx", "nook")}));
    EXPECT_THAT(device.lines,
                IsSupersetOf({"| Method:  GET", "| Headers: (3 total)", "|          dso-ctx: nook"}));
    EXPECT_TRUE(store.synced());
    EXPECT_EQ(store.getServerSetting("level"), 3);
    // The merge keeps what the answer doesn't mention and is saved without a flush. Server
    // settings are stored under "s." and the package names under "s:", with the number 7 turned
    // into text.
    EXPECT_EQ(device.saved(),
              json(R"({"kept": "old", "vol": "5", "s.level": 3, "s:packageNames": ["a", "7"]})"));

    server.on("/event", {R"({"subObjects": {}, "packageNames": ["c"]})"});
    store.transmitEvent("won", "twice");
    device.app.settle();
    EXPECT_EQ(json(server.requests("/event").at(0).body), json(R"({"event": "won", "data": "twice"})"));
    // A new list of package names replaces the old one instead of adding to it.
    EXPECT_EQ(store.getPackageNames(), json(R"(["c"])"));

    device.app.advance(30'000);
    EXPECT_THAT(device.events, ElementsAre(SYNCED, SYNCED));
}

TEST(DeviceSharedObject, SendsOnlyTheClientsKeysAndWritesOnlyOnFlush) {
    TestServer server;
    server.on("/", {"{}"});
    Device device(server.url());
    DeviceSharedObject& store = device.prefetch();
    device.app.settle();
    // Keys that begin with "s." or "s:" are the server's and are left out of the request. These
    // two are set by hand to show that the prefix alone decides.
    store.data()["s.own"] = "x";
    store.data()["s:own"] = "x";
    store.setProperty("sound", "on");
    device.app.settle();

    // Index 0 is the GET of the prefetch. The POST that setProperty() causes carries the record as
    // JSON, although its content type names a form.
    const auto request = server.requests().at(1);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(json(request.body), json(R"({"kept": "old", "sound": "on"})"));
    EXPECT_TRUE(device.saved().member("sound").isNone());

    {
        // The disk is full just within this block. The failed flush leaves the saved record whole
        // and the new value in memory, so the flush after the block can still write it.
        const test::FullDisk full;
        EXPECT_EQ(store.flush(), "failed");
    }
    EXPECT_EQ(device.saved(), json(R"({"kept": "old"})"));
    EXPECT_EQ(store.flush(), "flushed");
    EXPECT_EQ(device.saved().member("sound"), "on");

    device.app.settle();
    device.app.advance(30'000);
    EXPECT_THAT(device.events, IsEmpty()) << "an answer without subObjects is ignored, and ends the time-out";
}

// An answer of this kind counts as received, so neither event is raised and the time-out ends. Its
// server settings are dropped too, since nothing is merged without "subObjects".
TEST(DeviceSharedObject, AnyJsonWithoutSubObjectsIsIgnoredAndEndsTheTimeOut) {
    TestServer server;
    for (const char* answer :
         {"[1]", R"("subObjects")", "3", "null", R"({"serverSettings": {"level": 3}})"}) {
        SCOPED_TRACE(answer);
        server.on("/", {answer});
        Device device(server.url());
        DeviceSharedObject& store = device.prefetch();
        device.app.settle();
        device.app.advance(30'000);
        EXPECT_THAT(device.events, IsEmpty());
        EXPECT_FALSE(store.synced());
        EXPECT_EQ(Value(store.data()), json(R"({"kept": "old"})"));
    }
}

TEST(DeviceSharedObject, ABadAnswerMergesNothingAndGoesOffline) {
    const std::string good = R"({"subObjects": {"kept": "new"}})";
    // The good part carries "new" for "kept", so a partial merge would show. A "subObjects" of the
    // wrong type, null included, is an error, unlike a missing one. The last two are valid JSON
    // followed by four million spaces and 100,000 nested brackets.
    const TestServer::Answer answers[] = {
        {"<html>"},
        {""},
        {R"({"subObjects": "text"})"},
        {R"({"subObjects": null})"},
        {R"({"subObjects": {"kept": "new"}, "serverSettings": 4})"},
        {R"({"subObjects": {"kept": "new"}, "packageNames": {"a": 1}})"},
        {.body = good, .status = 500},
        {.body = good, .delivery = Delivery::CutShort},
        {good + std::string(4'000'000, ' ')},
        {std::string(100'000, '[')},
    };
    TestServer server;
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 70));
        server.on("/", answer);
        Device device(server.url());
        DeviceSharedObject& store = device.prefetch();
        device.app.settle();
        EXPECT_THAT(device.events, ElementsAre(OFFLINE));
        EXPECT_FALSE(store.synced());
        EXPECT_EQ(Value(store.data()), json(R"({"kept": "old"})"));
        EXPECT_EQ(device.saved(), json(R"({"kept": "old"})"));
    }
}

TEST(DeviceSharedObject, GoesOfflineOnceWhenTheServerIsDownOrUnset) {
    for (const std::string& address : {TestServer::deadUrl(), std::string()}) {
        Device device(address);
        DeviceSharedObject& store = device.prefetch();
        device.app.settle();
        store.setDirty("kept");
        device.app.settle();
        device.app.advance(30'000);
        EXPECT_THAT(device.events, ElementsAre(OFFLINE));
        // Both the prefetch and setDirty() fail and are logged, but the offline event comes just
        // once. The failure also ends the time-out.
        EXPECT_THAT(device.lines, Contains(StartsWith("DSO: IO Error event:")).Times(2));
        EXPECT_FALSE(device.logged("Manual Timeout"));
    }
}

TEST(DeviceSharedObject, ASlowServerTimesOutAndIsStillMerged) {
    TestServer server;
    // The server keeps this answer back until release(). The checks at 19.9 and 20.1 seconds
    // enclose the time-out, which doesn't drop the request: the late answer is merged, and synced
    // follows offline.
    server.on("/", {.body = R"({"subObjects": {"kept": "new"}})", .delivery = Delivery::Held});
    Device device(server.url());
    DeviceSharedObject& store = device.prefetch();
    device.app.advance(19'900);
    EXPECT_THAT(device.events, IsEmpty());
    device.app.advance(200);
    EXPECT_THAT(device.lines, Contains("Manual Timeout triggered.  DSO if offline."));

    server.release();
    device.app.settle();
    EXPECT_THAT(device.events, ElementsAre(OFFLINE, SYNCED));
    EXPECT_EQ(store.valueOf("kept"), "new");
}

// The store goes offline while it is being opened, before the fixture listens, and a further
// dsoOffline() raises nothing. With an empty identity the record is saved as "unknown", here
// without a call of flush(). There is no connection to use, so send() and connect() throw.
TEST(DeviceSharedObject, OnTheDesktopItIsOfflineBeforeAnyoneListensAndAsksNobody) {
    TestServer server;
    Device device(server.url());
    DeviceSharedObject& store = device.prefetch("", "desktop");
    store.setProperty("a", "b");
    store.close();
    store.dsoOffline();
    device.app.settle();
    device.app.advance(30'000);
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(device.events, IsEmpty());
    EXPECT_EQ(device.saved("unknown"), json(R"({"a": "b"})"));

    store.dump();
    EXPECT_THAT(device.lines, ElementsAre("Dump--------------", "How is it null?"));
    EXPECT_THROW(store.send(), common::Error);
    EXPECT_THROW(store.connect({}), common::Error);
}

// The line break would split the header in two. The request isn't sent at all, and the store goes
// offline as after a failed one.
TEST(DeviceSharedObject, ALineBreakInTheIdentityAddsNoHeader) {
    TestServer server;
    Device device(server.url());
    device.prefetch("d1\r\nX-Evil: 1");
    device.app.settle();
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(device.events, ElementsAre(OFFLINE));
}

// Before a store is opened the lookup yields none, although the record exists in storage. The
// second store sees a value that was never flushed, so both work on one record in memory, and the
// latest store becomes the instance.
TEST(DeviceStores, ASecondStoreOfADeviceSharesTheRecordAndFetchesNothing) {
    TestServer server;
    Device device(server.url());
    EXPECT_TRUE(device.stores.valueOf("kept").isNone());
    device.prefetch().data()["unsaved"] = "yes";
    const DeviceSharedObject& second = device.prefetch();
    device.app.settle();
    EXPECT_EQ(device.stores.instance(), &second);
    EXPECT_EQ(device.stores.valueOf("unsaved"), "yes");
    EXPECT_THAT(server.requests(), SizeIs(1));
}

} // namespace
} // namespace host
