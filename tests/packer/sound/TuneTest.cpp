/*
 * Converts short ABC tunes to MP3 and checks their length, loudness, repeatability and error
 * messages. Every tune goes through mp3Of(), which supplies the header and works in a temporary
 * folder of its own.
 */
#include "packer/install/Converters.h"
#include "platform/audio/Sound.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace packer {
namespace {

/// What the converter makes of a tune with this body, in 4/4 at two beats a second.
std::string mp3Of(const std::string& body, Element::Attributes options = {}) {
    // The cache lives in this new folder, so each call really renders. The test for equal bytes
    // relies on that.
    const test::TempDir folder;
    folder.write("tune.abc", "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 8\n" + body + "\n");
    const Sources sources(folder.folder());
    const Cache cache(folder.path("cache"));
    const Element entry{.name = "asset", .attributes = std::move(options)};
    return convert({{sources, cache, 1}, entry, "tune.abc", "mp3"});
}

TEST(TuneTest, ALoopIsExactlyItsBarsAndItsLastNoteRingsOnAtItsStart) {
    const platform::Sound once(mp3Of("zzzc|"), "once");
    const platform::Sound looped(mp3Of("zzzc|", {{"loop", "true"}}), "looped");
    EXPECT_GT(once.length(), 2000);
    // One bar of four beats at half a second each lasts 2000 ms.
    EXPECT_EQ(looped.length(), 2000);

    const auto loudestAtStart = [](const platform::Sound& sound) {
        const auto samples = sound.decode();
        return *std::max_element(samples.begin(), samples.begin() + 4000);
    };
    // Only the last beat sounds, so the start is silent unless the note's tail is mixed back into
    // it.
    EXPECT_LT(loudestAtStart(once), 10);
    EXPECT_GT(loudestAtStart(looped), 100);
}

TEST(TuneTest, TheSameTuneAlwaysGivesTheSameBytes) {
    EXPECT_TRUE(mp3Of("CEGc|") == mp3Of("CEGc|"));
}

TEST(TuneTest, BadTunesAreRefusedWithTheReason) {
    struct Case {
        const char* body;
        const char* tune;
        const char* message;
    };
    for (const Case& bad :
         {Case{"CDEF|\nCDEFG|CDEF|", "1", "tune.abc:9: Track 0 Bar 1 has 5"},
          Case{"CDEF|", "2", "No tune processed"}, Case{"zzzz|", "1", "tune 1 of tune.abc is silent"}}) {
        const auto render = [&] { mp3Of(bad.body, {{"tune", bad.tune}}); };
        EXPECT_THAT(render, testing::ThrowsMessage<common::Error>(testing::HasSubstr(bad.message)));
    }
}

} // namespace
} // namespace packer
