#include "packer/ContentFixture.h"
#include "packer/source/Expression.h"

#include <fmt/format.h>

namespace packer {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The element on one line, as "name attribute=value(children)".
std::string outline(const Element& element) {
    std::string text = element.isText() ? element.text : element.name;
    for (const auto& [name, value] : element.attributes) {
        text += fmt::format(" {}={}", name, value);
    }
    for (const Element& child : element.children) {
        text += "(" + outline(child) + ")";
    }
    return text;
}

class AssemblerTest : public test::ContentFixture {
protected:
    std::string assemble(const std::string& body) {
        content.write("main.xml", "<r>\n" + body + "</r>");
        return outline(Sources(content.folder()).assembled("main.xml"));
    }
};

TEST(ExpressionTest, WorksOutValues) {
    // The branch of a condition that is not taken is not worked out, or 1 / (x - 3) would divide
    // by zero. nth counts from 0 and wraps, so 4 among three words gives word 1, b. sin takes
    // degrees.
    const std::pair<const char*, const char*> cases[] = {
        {"${2 + 3 * 4 - 6 / 4}", "12.5"},
        {"${10 - 4 - 3} ${-(x - 10) % 4} ${-0}", "3 3 0"},
        {"${x >= 3 && !(x > 3) || 0} ${x == 3.0} ${word != 'oak'}", "1 1 0"},
        {"${x > 5 ? 'big' : x > 2 ? 'fair' : 'small'}", "fair"},
        {"${x == 3 ? 1 : 1 / (x - 3)} ${0 ? shade(word, 1) : 'none'}", "1 none"},
        {"${nth('a b c', 4)} ${count('a b c')} ${round(sin(30) * 10)}", "b 3 5"},
        {"${mix(#000, #ff8000, .5)}", "#804000"},
        {"{score} costs $5 ${'{a}'}", "{score} costs $5 {a}"},
    };
    for (const auto& [text, expected] : cases) {
        // Values are text, yet x == 3.0 holds, so the comparison is one of numbers.
        Scope scope{.values = {{"x", "3"}, {"word", "oak"}}};
        EXPECT_EQ(substitute(text, scope), expected) << text;
    }
}

TEST_F(AssemblerTest, TemplatesTakeParametersChildrenAndOtherAttributes) {
    // A lone ? marks a parameter that has no default. The sum is worked out for each use: 0 + 8
    // for A, 2 + 8 for B. An empty hint drops the attribute, and others lets the caller's kind
    // replace plain.
    EXPECT_EQ(assemble(R"(<let gap="8"/>
        <template tag="button" label="?" x="0" right="${x + gap}" hint="">
          <item text="${label}" right="${right}" hint="${hint}" kind="plain" others="here"><children/></item>
        </template>
        <button label="A"/>
        <button label="B" x="2" hint="h" kind="bold"><icon at="${gap}"/></button>)"),
              "r(item text=A right=8 kind=plain)(item text=B right=10 hint=h kind=bold(icon at=8))");
}

TEST_F(AssemblerTest, IncludesRepeatsAndConditionsKeepTheirOrder) {
    content.write("menus/b.xml", "<any><b/></any>");
    content.write("menus/a.xml", R"(<any><a/><let last="2"/></any>)");
    content.write("menus/deeper/c.xml", "<any><c/></any>");
    // a.xml comes before b.xml although it was written later, and its last still holds after the
    // include. With last at 2, the rounds for 0 and 1 give nodes and the third gives none.
    EXPECT_EQ(assemble(R"(<include file="menus/*.xml"/>
        <repeat count="3"><if test="i != last"><repeat in="x y" as="axis"><n>${axis}${i}</n></repeat></if></repeat>)"),
              "r(a)(b)(n(x0))(n(y0))(n(x1))(n(y1))");
}

TEST_F(AssemblerTest, AnEditElsewhereLeavesChanceAsItWas) {
    const std::string leaves = R"x(<template tag="leaf" x="?"><n v="${rand(0, 1000)}"/></template>)x";
    const std::string alone = assemble(leaves + R"(<leaf x="1"/>)");
    // The same leaf now follows another one and must still draw the same number, so chance may not
    // hang on how many draws went before. substr(1) drops the leading r.
    const std::string second = assemble(leaves + R"(<leaf x="2"/><leaf x="1"/>)");
    EXPECT_THAT(second, testing::EndsWith(alone.substr(1)));
    EXPECT_THAT(second, testing::Not(StartsWith(alone)));
}

TEST_F(AssemblerTest, FaultsNameTheirFileLineAndReason) {
    content.write("loop.xml", R"(<any><include file="loop.xml"/></any>)");
    content.write("torn.xml", "<any>\n\n<a></any>");
    content.write("kit.xml", "<any>\n<template tag='box' w='?'>\n<rect w='${w * 2}'/></template></any>");
    // A fault inside a template names two places: the line in kit.xml that fails and the line in
    // main.xml that used it.
    const std::pair<const char*, const char*> cases[] = {
        {"<a v='${nobody}'/>", "main.xml:2: \"nobody\" has no value here"},
        {"\n<a v='${1 / 0}'/>", "main.xml:3: the result is not a number"},
        {"<a v='${(1 + 2}'/>", "main.xml:2: \")\" is missing"},
        {"<a v='${min(1)}'/>", "main.xml:2: there is no function \"min\" of 1 values"},
        {"<a v='${1'/>", "main.xml:2: \"${1\" is not closed"},
        {"<a v='1' v='2'/>", "main.xml:2: \"v\" is given twice"},
        {"<repeat count='1e9'/>", "repeats are too many"},
        {"<include file='gone.xml'/>", "main.xml:2: there is no file \"gone.xml\""},
        {"<include file='../main.xml'/>", "main.xml:2: \"../main.xml\" is not a path below"},
        {"<include file='loop.xml'/>", "loop.xml:1: includes or templates go round in a circle"},
        {"<include file='torn.xml'/>", "torn.xml:3: "},
        {"<include file='kit.xml'/><box/>", "main.xml:2: <box> needs \"w\""},
        {"<include file='kit.xml'/><box w='1' v='2'/>", "main.xml:2: <box> has no \"v\"; it takes: w"},
        {"<include file='kit.xml'/><box w='x'/>",
         "kit.xml:3: \"x\" is not a number in \"w * 2\"\nmain.xml:2: from this <box>"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT(errorOf([&] { assemble(entry.first); }), HasSubstr(entry.second));
    }
}

} // namespace
} // namespace packer
