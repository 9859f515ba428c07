/*
 * Pins down the edge cases of the common helpers for text, numbers, substitution, shuffling, URLs
 * and XML. The tests share no state, and each calls the helpers directly with small literal
 * inputs.
 */
#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Shuffle.h"
#include "common/Strings.h"
#include "common/Substitution.h"
#include "common/Url.h"
#include "common/Xml.h"
#include "platform/loop/Random.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace common {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Strings, SplittingKeepsEmptyFields) {
    // Two separators always make three fields, so empty text is one empty field and not an empty
    // list.
    EXPECT_THAT(split("", ','), ElementsAre(""));
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("a://b://c", "://"), ElementsAre("a", "b", "c"));
    EXPECT_EQ(replaceAll("a\\n\\nb", "\\n", "\n"), "a\n\nb");
    EXPECT_EQ(replaceFirst("a/b/c", "/", "_"), "a_b/c");
}

// Blank text reads as 0 and surrounding white space is ignored, but one stray character makes the
// whole text NaN. Numerals too large or too small become infinity or 0.
TEST(Numbers, ReadsOnlyWholeNumerals) {
    const std::map<std::string, double> numbers = {{"", 0},
                                                   {" \t12\n", 12},
                                                   {".5", 0.5},
                                                   {"5.", 5},
                                                   {"+1e3", 1000},
                                                   {"-0.25", -0.25},
                                                   {"0xf6610f", 0xf6610f},
                                                   {"0XFF", 255},
                                                   {"1e999", INFINITY},
                                                   {"1e-999", 0},
                                                   {"-Infinity", -INFINITY}};
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(toNumber(text), number) << text;
    }
    for (const char* text :
         {"abc", "12px", "1 2", ".", "0x", "0x1p3", "--1", "+-1", "inf", "nan", "1e", "1,5"}) {
        // NaN is unequal even to itself, so EXPECT_EQ could not check this.
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
    }
}

TEST(Numbers, WritesTheShortestTextThatReadsBack) {
    // The samples stand on both sides of the switch to exponents: 0.000001 and 1e20 are written
    // out, 1e-7 and 1.5e+21 are not.
    for (const char* text : {"0", "3", "-12", "0.5", "123.456", "0.000001", "1e-7", "1.5e+21",
                             "0.30000000000000004", "100000000000000000000", "NaN", "-Infinity"}) {
        EXPECT_EQ(toText(toNumber(text)), text);
    }
    EXPECT_EQ(toText(-0.0), "0");
}

// The fraction is dropped towards zero, then the rest is wrapped modulo 2^32 into the signed
// range: 2^31 becomes INT32_MIN and 2^32 + 5 becomes 5. The double nearest 1e300 is a multiple of
// 2^32, hence 0. parseInteger reads a leading numeral and ignores what follows it.
TEST(Numbers, IntegersAreCutAndWrapped) {
    EXPECT_EQ(toInt32(-3.9), -3);
    EXPECT_EQ(toInt32(0x1p31), INT32_MIN);
    EXPECT_EQ(toInt32(0x1p32 + 5), 5);
    EXPECT_EQ(toInt32(1e300), 0);
    EXPECT_EQ(toInt32(NAN), 0);
    EXPECT_EQ(parseInteger(" -12.7px"), -12);
    EXPECT_EQ(parseInteger("0x1Fz"), 31);
    EXPECT_EQ(parseInteger("#ff"), std::nullopt);
}

TEST(Substitution, FollowsNamesInValuesAndAlwaysEnds) {
    const std::map<std::string, std::string> values = {{"a", "1"},         {"b", "{a}"},
                                                       {"self", "{self}"}, {"ping", "{pong}"},
                                                       {"pong", "{ping}"}, {"grow", "{grow}{grow}"}};
    const auto expand = [&](const char* text) {
        return substitute(
            text, [&](const std::string& name) { return values.contains(name) ? values.at(name) : "null"; });
    };
    EXPECT_EQ(expand("{a}{b} {c}"), "11 null");
    // The name runs from the first opening brace to the closing one, so it is "a{b", which has no
    // value.
    EXPECT_EQ(expand("{a{b}"), "null");
    EXPECT_EQ(expand("} {a}"), "} {a}");
    EXPECT_EQ(expand("{self}"), "{self}");
    // Only the beginning is checked for the endless cases, which leaves the number of rounds
    // before giving up free to change.
    EXPECT_THAT(expand("{ping}"), StartsWith("{p"));
    EXPECT_THAT(expand("{grow}"), StartsWith("{grow}{grow}"));
}

TEST(Shuffle, MovesEveryElement) {
    platform::Random random(7);
    for (int round = 0; round < 100; ++round) {
        std::vector list = {0, 1, 2, 3, 4};
        shuffleCyclic(list, random);
        EXPECT_THAT(list, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
        for (int index = 0; index < 5; ++index) {
            // The list is rebuilt in each round with every value at its own index, so an equal
            // pair would be an element that has not moved.
            EXPECT_NE(list[index], index);
        }
    }
}

TEST(Url, AValueCannotAddAField) {
    // Text is escaped byte by byte in UTF-8, so "ë" becomes %C3%AB. The "&" and "=" inside the
    // value are escaped too, or "co" would read as a second field.
    EXPECT_EQ(encodeFields({{"name", "Zoë &co=1\n"}, {"k", "a-._~"}}),
              "name=Zo%C3%AB%20%26co%3D1%0A&k=a-._~");
}

TEST(Xml, ErrorsGiveTheFileAndTheLine) {
    EXPECT_THAT([] { XmlDocument::parse("<a>\n<b>\n</a>", "menus.xml"); },
                ThrowsMessage<Error>(StartsWith("menus.xml:3: ")));
    EXPECT_THAT([] { XmlDocument::parse("", "empty.xml"); },
                ThrowsMessage<Error>(StartsWith("empty.xml:1: ")));
    const auto document = XmlDocument::parse("<a>\n\n <b/></a>", "menus.xml");
    EXPECT_EQ(document.locate(document.root().child("b")), "menus.xml:3: <b>");
}

TEST(Xml, ExpandsNoEntityFromOutside) {
    const auto document = XmlDocument::parse(
        R"(<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd"><!ENTITY y "yy">]><a v="&x;&y;&amp;"/>)",
        "a.xml");
    // Entities declared by the document stay as literal text, whether external or internal. Only
    // the predefined &amp; is decoded.
    EXPECT_EQ(attribute(document.root(), "v"), "&x;&y;&");
}

} // namespace
} // namespace common
