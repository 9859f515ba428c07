#include "common/Error.h"
#include "host/EnvironmentFixture.h"
#include "host/extensions/Adler.h"
#include "host/extensions/CRC32.h"
#include "host/extensions/DeviceId.h"
#include "host/extensions/PAVI.h"
#include "host/extensions/ScreenAnalytics.h"
#include "host/extensions/WrapperTools.h"
#include "support/FullDisk.h"

namespace host {
namespace {

using namespace testing;
using test::EnvironmentFixture;

constexpr auto PAVI_ID = "com.vro.pavi";
constexpr auto TOOLS = "com.lobbet.wrappertools";

TEST(PAVI, TellsAnAbsentExtensionFromOneThatFails) {
    const struct {
        test::AppSetup::Texts extensions;
        const char* id;
        const char* package;
    } cases[] = {
        {{}, "unknown", "unknown"},
        {{{PAVI_ID, R"({"calls": {"getPAVI": {"answer": "d1"}, "getPackageName": {"answer": "p"}}})"}},
         "d1",
         "p"},
        {{{PAVI_ID, R"({"calls": {"getPAVI": {"fail": "no"}, "getPackageName": {"answer": 7}}})"}}, "", ""},
    };
    for (const auto& row : cases) {
        test::TestApp app({.extensions = row.extensions});
        const PAVI pavi(app.runtime());
        EXPECT_EQ(pavi.getPAVI(), row.id);
        EXPECT_EQ(pavi.getPackageName(), row.package);
        pavi.logcat({"a", 2});
        if (!row.extensions.empty()) {
            EXPECT_EQ(app.callsOf(PAVI_ID).back(), R"(log("a",2))");
            EXPECT_EQ(app.extensionCalls.back().contextType, "PAVIExtension");
        }
    }
}

TEST(Checksums, MatchTheStandardsOverRangesAndLongInputs) {
    EXPECT_EQ(hashDeviceId("abc"), "352441C2-024D0127");
    EXPECT_EQ(hashDeviceId(""), "00000000-00000001");

    EXPECT_EQ(Adler::checkSum("xxabcxx", 2, 3), 0x024D0127U);
    EXPECT_EQ(Adler::checkSum("xxabc", 2), 0x024D0127U);
    EXPECT_EQ(Adler::checkSum("xxabc", 2, 99), 0x024D0127U);
    EXPECT_EQ(Adler::checkSum("abc", 99), 1U);
    EXPECT_EQ(Adler::stringChecksum(std::string(100'000, '\xFF')), 0x149A302CU);

    CRC32 crc;
    crc.writeString("1234");
    crc.writeString("56789");
    EXPECT_EQ(crc.getValue(), 0xCBF43926U);
    crc.reset();
    EXPECT_EQ(crc.getValue(), 0U);
}

TEST(LocalDeviceId, PrefersAHardwareAddressAndOtherwiseKeepsARandomId) {
    const test::TempDir folder;
    const platform::Files storage(folder.folder());
    platform::Random random(1);
    const platform::NetworkInterface interfaces[] = {
        {"down", false, false}, {"alias", true, true}, {"first", true, false}, {"second", true, false}};
    EXPECT_EQ(localDeviceId(interfaces, storage, random), "first");
    EXPECT_FALSE(storage.exists(".uniqid"));

    storage.write(".uniqid", "ab");
    const std::string made = localDeviceId(std::span(interfaces, 2), storage, random);
    EXPECT_GE(made.size(), 128U);
    EXPECT_EQ(made.find_first_not_of("0123456789-"), std::string::npos);
    EXPECT_EQ(localDeviceId({}, storage, random), made);

    storage.write(".uniqid", "abc");
    EXPECT_EQ(localDeviceId({}, storage, random), "abc");

    storage.remove(".uniqid");
    const test::FullDisk full;
    EXPECT_GE(localDeviceId({}, storage, random).size(), 128U);
}

TEST(WrapperTools, WithoutTheExtensionOnlyTheDeviceLogWorks) {
    test::TestApp app;
    WrapperTools tools(app.runtime());
    EXPECT_EQ(tools.getInstalledPackageIDs(), std::nullopt);
    EXPECT_EQ(tools.getInstalledPackageLabels(), std::nullopt);
    EXPECT_EQ(tools.getLocaleCountry(), "");
    EXPECT_EQ(tools.getMouseX(), -1);
    EXPECT_THAT(tools.getDeviceID(), MatchesRegex("[0-9A-F]{8}-[0-9A-F]{8}"));
    EXPECT_EQ(tools.getDeviceID(), tools.getDeviceID());
    tools.initGameCircle();
    tools.chartBoostShowInterstitial();
    tools.logDebug("Tag", "hello");
    EXPECT_EQ(app.deviceLog, "Tag: hello\n");
    EXPECT_EQ(app.traceLog, "");
}

TEST(WrapperTools, ReadsTheInstalledPackages) {
    test::TestApp app({.extensions = {{TOOLS, R"({"calls": {"getInstalledPackages": {"answer":
        "com.first.app\tFirst\tmore\ncom.a\tabc\ncom.no.label\ncom.empty.label\t\n"}}})"}}});
    const WrapperTools tools(app.runtime());
    EXPECT_THAT(*tools.getInstalledPackageIDs(),
                ElementsAre("com.first.app", "com.no.label", "com.empty.label"));
    EXPECT_THAT(*tools.getInstalledPackageLabels(), ElementsAre("First", std::nullopt));
}

TEST(WrapperTools, OnlyThePackageListAndTheCountryPassOnAFailure) {
    test::TestApp app({.extensions = {{TOOLS, R"({"calls": {
        "getInstalledPackages": [{"fail": "no"}, {"answer": 3}],
        "getLocaleCountry": [{"fail": "no"}, {"answer": 3}, {"answer": "NZ"}],
        "getMouseX": [{"fail": "no"}, {"answer": "7"}, {"answer": 12.5}],
        "getAndroidID": [{"answer": "abc"}, {"fail": "no"}],
        "chartBoostShowInterstitial": {"fail": "no"}, "launchNabiStore": {"fail": "no"}}})"}}});
    const WrapperTools tools(app.runtime());
    EXPECT_THROW(tools.getInstalledPackages(), common::Error);
    EXPECT_THROW(tools.getInstalledPackageIDs(), common::Error);
    EXPECT_THROW(tools.getLocaleCountry(), common::Error);
    EXPECT_EQ(tools.getLocaleCountry(), std::nullopt);
    EXPECT_EQ(tools.getLocaleCountry(), "NZ");
    EXPECT_EQ(tools.getMouseX(), -1);
    EXPECT_EQ(tools.getMouseX(), 0);
    EXPECT_EQ(tools.getMouseX(), 12.5);
    EXPECT_EQ(tools.getAndroidID(), "352441C2-024D0127");
    EXPECT_THAT(tools.getDeviceID(), AllOf(SizeIs(17), Ne("352441C2-024D0127")));
    tools.launchNabiStore("app");
    tools.chartBoostShowInterstitial();
    EXPECT_THAT(app.deviceLog, HasSubstr("WrapperTools: chartBoostShowInterstitial Error"));
}

TEST(WrapperTools, PassesItsArgumentsAndLogsEachEventOnce) {
    EnvironmentFixture host({.extensions = {{TOOLS, ""}}});
    WrapperTools tools(host.app.runtime());
    tools.submitGameCircleScore("board", 5, "note");
    tools.chartBoostShowInterstitial();
    tools.chartBoostShowInterstitial("menu");
    EXPECT_THAT(host.takeCalls(TOOLS),
                IsSupersetOf({R"(submitGameCircleScore("board",5,"note"))", "chartBoostShowInterstitial()",
                              R"(chartBoostShowInterstitial("menu"))"}));
    EXPECT_THAT(host.app.traceLog, HasSubstr("[WrapperTools] Call chartBoostShowInterstitial"));

    tools.initGameCircle();
    tools.initGameCircle();
    tools.initChartBoost("id", "signature");
    host.takeCalls(TOOLS);
    host.raise(TOOLS, "qmGameCircleReady");
    EXPECT_THAT(host.takeCalls(TOOLS),
                ElementsAre(StartsWith(R"(logDebug("WrapperToolsLib","GameCircle Ready Event: )"),
                            R"(logDebug("EVENT","qmGameCircleReady"))"));
}

TEST(ScreenAnalytics, TracksOnlyWithATrackingIdAndSupport) {
    const struct {
        test::AppSetup::Texts settings;
        const char* script;
        test::Texts views;
    } cases[] = {
        {{{"ana", "T1"}}, "", {R"(trackView("T1","GameLaunch"))", R"(trackView("T1","Later"))"}},
        {{{"ana", "T1"}}, R"({"calls": {"isSupported": {"answer": false}}})", {}},
        {{}, "", {}},
    };
    for (const auto& row : cases) {
        EnvironmentFixture host({.settings = row.settings, .extensions = {{"sdk.analytics", row.script}}});
        ScreenAnalytics analytics(host.environment);
        analytics.trackView("Early");
        analytics.start();
        analytics.trackView("Later");
        test::Texts calls = host.takeCalls("sdk.analytics");
        std::erase(calls, "isSupported()");
        EXPECT_EQ(calls, row.views);
    }
}

} // namespace
} // namespace host
