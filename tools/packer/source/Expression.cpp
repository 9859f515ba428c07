/*
 * Works out the expressions inside attribute values and text. substitute looks for each ${...} and
 * hands its inside to evaluate, which runs a Reader over it once, from left to right: choice reads
 * "? :", operation the signs by strength, operand single values and call the functions, each
 * turning to the others for nested parts. Values travel as text and are read as numbers, colours
 * or lists only where a sign or function needs them so. Names and dice come from the Scope, so the
 * order of reading also decides what rand and pick give.
 */
#include "packer/source/Expression.h"

#include "common/Error.h"
#include "packer/source/Colour.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace packer {
namespace {

using Text = const std::string&;

// Infinity and NaN stop here: 1 / 0 and sqrt(-1) are errors and do not end up as text in a
// document.
std::string result(double value) {
    if (!std::isfinite(value)) {
        throw common::Error("the result is not a number");
    }
    return formatNumber(value);
}

std::string truth(bool value) {
    return value ? "1" : "0";
}

/// What a function is called with.
struct Call {
    std::vector<std::string> texts;
    Dice& dice;

    // An argument is converted only when a function asks for it, which lets mix take two colours
    // and a number from the same list.
    double operator[](std::size_t index) const { return requireNumber(texts[index]); }
    double radians() const { return (*this)[0] * std::numbers::pi / 180; }
    Colour colour(std::size_t index) const { return Colour::parse(texts[index]); }
};

/// Counts round and round, so that a short list can colour a long row.
std::string nth(Text list, double index) {
    const auto entries = words(list);
    if (entries.empty() || index < 0 || index > 1e9) {
        throw common::Error(fmt::format("\"{}\" has no entry {}", list, index));
    }
    // Entry 5 of three is 5 % 3 = 2, the last one, as counting starts at 0. A fraction is cut off,
    // so 2.9 gives entry 2 as well. The limits above keep the conversion to a whole number in
    // range.
    return entries[std::size_t(index) % entries.size()];
}

struct Function {
    std::string_view name;
    /// 0 stands for any number but none.
    std::size_t arity;
    std::string (*apply)(const Call&);
};

constexpr Function FUNCTIONS[] = {
    {"abs", 1, [](const Call& call) { return result(std::abs(call[0])); }},
    {"floor", 1, [](const Call& call) { return result(std::floor(call[0])); }},
    {"ceil", 1, [](const Call& call) { return result(std::ceil(call[0])); }},
    {"round", 1, [](const Call& call) { return result(std::round(call[0])); }},
    {"sqrt", 1, [](const Call& call) { return result(std::sqrt(call[0])); }},
    {"pow", 2, [](const Call& call) { return result(std::pow(call[0], call[1])); }},
    {"min", 2, [](const Call& call) { return result(std::min(call[0], call[1])); }},
    {"max", 2, [](const Call& call) { return result(std::max(call[0], call[1])); }},
    {"lerp", 3, [](const Call& call) { return result(std::lerp(call[0], call[1], call[2])); }},
    {"sin", 1, [](const Call& call) { return result(std::sin(call.radians())); }},
    {"cos", 1, [](const Call& call) { return result(std::cos(call.radians())); }},
    {"atan2", 2,
     [](const Call& call) { return result(std::atan2(call[0], call[1]) * 180 / std::numbers::pi); }},
    {"rand", 2, [](const Call& call) { return result(call.dice.between(call[0], call[1])); }},
    {"pick", 0,
     [](const Call& call) {
         // A lone argument is a list of choices.
         const auto choice = call.dice.next() % 1'000'000;
         // The remainder above keeps the draw well under the highest index that nth allows. Both
         // forms take one draw, so changing from one to the other does not shift what later calls
         // get.
         return call.texts.size() == 1 ? nth(call.texts[0], double(choice))
                                       : call.texts[choice % call.texts.size()];
     }},
    {"nth", 2, [](const Call& call) { return nth(call.texts[0], call[1]); }},
    {"count", 1, [](const Call& call) { return result(double(words(call.texts[0]).size())); }},
    {"mix", 3, [](const Call& call) { return mix(call.colour(0), call.colour(1), float(call[2])).text(); }},
    {"shade", 2, [](const Call& call) { return shade(call.colour(0), float(call[1])).text(); }},
};

struct Operator {
    std::string_view sign;
    // The higher number binds tighter; equal ones are worked out from the left.
    int strength;
    std::string (*apply)(Text, Text);
};

bool equal(Text left, Text right) {
    // Equal text is enough, so words and colours can be compared too. "1.0" and "1" differ as text
    // but match as numbers.
    return left == right || (parseNumber(left) && parseNumber(left) == parseNumber(right));
}

// A sign stands before those that it begins with.
constexpr Operator OPERATORS[] = {
    {"||", 1, [](Text left, Text right) { return truth(isTrue(left) || isTrue(right)); }},
    {"&&", 2, [](Text left, Text right) { return truth(isTrue(left) && isTrue(right)); }},
    {"==", 3, [](Text left, Text right) { return truth(equal(left, right)); }},
    {"!=", 3, [](Text left, Text right) { return truth(!equal(left, right)); }},
    {"<=", 3, [](Text left, Text right) { return truth(requireNumber(left) <= requireNumber(right)); }},
    {">=", 3, [](Text left, Text right) { return truth(requireNumber(left) >= requireNumber(right)); }},
    {"<", 3, [](Text left, Text right) { return truth(requireNumber(left) < requireNumber(right)); }},
    {">", 3, [](Text left, Text right) { return truth(requireNumber(left) > requireNumber(right)); }},
    {"+", 4, [](Text left, Text right) { return result(requireNumber(left) + requireNumber(right)); }},
    {"-", 4, [](Text left, Text right) { return result(requireNumber(left) - requireNumber(right)); }},
    {"*", 5, [](Text left, Text right) { return result(requireNumber(left) * requireNumber(right)); }},
    {"/", 5, [](Text left, Text right) { return result(requireNumber(left) / requireNumber(right)); }},
    {"%", 5,
     [](Text left, Text right) { return result(std::fmod(requireNumber(left), requireNumber(right))); }},
};

/// Works an expression out while it reads it.
class Reader {
public:
    // Only a view of the text is held, so the text must outlive the Reader.
    Reader(std::string_view text, Scope& scope) : rest_(text), scope_(scope) {}

    std::string whole() {
        std::string value = choice();
        // choice stops at the first thing it cannot use, so in "1 2" the "2" is left over and
        // refused here.
        if (!ahead().empty()) {
            throw common::Error(fmt::format("unexpected \"{}\"", rest_));
        }
        return value;
    }

private:
    std::string_view ahead() {
        // With nothing but blanks left the search gives npos, and min turns that into the whole
        // rest.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
        return rest_;
    }

    bool accept(std::string_view sign) {
        if (!ahead().starts_with(sign)) {
            return false;
        }
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) {
            throw common::Error(fmt::format("\"{}\" is missing", sign));
        }
    }

    // Does not skip blanks first, so a quoted text keeps those at its start. For a word, the
    // accept calls before it have already passed them.
    template <typename Test>
    std::string take(Test belongs) {
        std::string run(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(run.size());
        return run;
    }

    std::string choice() {
        std::string value = operation(1);
        if (!accept("?")) {
            return value;
        }
        const bool holds = isTrue(value);
        const bool outerSkipping = skipping_;
        skipping_ = outerSkipping || !holds;
        const std::string first = choice();
        expect(":");
        skipping_ = outerSkipping || holds;
        // Reading a whole choice here lets them chain: "a ? b : c ? d : e" takes "c ? d : e" as
        // its second branch.
        const std::string second = choice();
        skipping_ = outerSkipping;
        return holds ? first : second;
    }

    std::string operation(int weakest) {
        std::string value = operand();
        while (true) {
            const auto* next = std::ranges::find_if(
                OPERATORS, [text = ahead()](const Operator& entry) { return text.starts_with(entry.sign); });
            // A weaker sign is left for the caller that may use it. In "2 + 3 * 4" the right side
            // of + is read from strength 5 up and takes "3 * 4", giving 14. In "7 - 2 - 1" that
            // same right side stops before the second minus, so 5 comes first and then 4.
            if (next == std::end(OPERATORS) || next->strength < weakest) {
                return value;
            }
            expect(next->sign);
            const std::string right = operation(next->strength + 1);
            // Both sides have been worked out by now, for && and || as well; only "? :" leaves a
            // side out. While skipping, the sign is not applied, because the values may not suit
            // it.
            value = skipping_ ? "0" : next->apply(value, right);
        }
    }

    std::string operand() {
        if (accept("-")) {
            const std::string value = operand();
            // While skipping, the value may be no number at all, so it is not converted.
            return skipping_ ? value : result(-requireNumber(value));
        }
        if (accept("!")) {
            // Takes a single operand, so "!a == b" compares the negated a with b.
            return truth(!isTrue(operand()));
        }
        if (accept("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            std::string value = take([](char letter) { return letter != '\''; });
            expect("'");
            return value;
        }
        // A minus is not part of a word, so "a-b" is a subtraction.
        std::string word = take([](unsigned char letter) {
            return std::isalnum(letter) || letter == '_' || letter == '.' || letter == '#';
        });
        if (word.empty()) {
            throw common::Error("a value is missing");
        }
        // Colours and numbers are recognised before names, so a name that reads as a number can
        // never be looked up.
        if (word[0] == '#' || parseNumber(word)) {
            return word;
        }
        if (accept("(")) {
            return call(word);
        }
        // This happens while skipping too, so names in the branch not taken must also have a
        // value.
        if (const std::string* value = scope_.find(word)) {
            return *value;
        }
        throw common::Error(fmt::format("\"{}\" has no value here", word));
    }

    std::string call(Text name) {
        Call call{.dice = scope_.dice};
        // At least one argument is read, so empty brackets fail with "a value is missing".
        do {
            call.texts.push_back(choice());
        } while (accept(","));
        expect(")");
        const auto* function = std::ranges::find(FUNCTIONS, name, &Function::name);
        if (function == std::end(FUNCTIONS) ||
            (function->arity != 0 && function->arity != call.texts.size())) {
            throw common::Error(
                fmt::format("there is no function \"{}\" of {} values", name, call.texts.size()));
        }
        // The name and the number of values are checked even in a skipped branch; only the work is
        // left out, so that a skipped rand or pick does not move the dice.
        return skipping_ ? "0" : function->apply(call);
    }

    std::string_view rest_;
    Scope& scope_;
    /// True within the branch of a choice that is not taken, which is read but not worked out.
    bool skipping_ = false;
};

} // namespace

std::string evaluate(std::string_view expression, Scope& scope) {
    try {
        // Errors from inside know only their own part, so the whole expression is added to the
        // message here.
        return Reader(expression, scope).whole();
    } catch (const common::Error& error) {
        throw common::Error(fmt::format("{} in \"{}\"", error.what(), expression));
    }
}

std::string substitute(std::string_view text, Scope& scope) {
    std::string filled;
    for (auto start = text.find("${"); start != std::string_view::npos; start = text.find("${")) {
        std::size_t end = start + 2;
        // A closing brace within quotes does not count. In "a${'}'}b" the first one is quoted and
        // the second ends the expression, which gives "a}b".
        for (bool quoted = false; end < text.size() && (quoted || text[end] != '}'); ++end) {
            quoted = quoted != (text[end] == '\'');
        }
        if (end == text.size()) {
            throw common::Error(fmt::format("\"{}\" is not closed", text.substr(start)));
        }
        filled += text.substr(0, start);
        filled += evaluate(text.substr(start + 2, end - start - 2), scope);
        // The search goes on behind the brace, so a value that itself contains "${" is put in as
        // it is and not worked out again.
        text.remove_prefix(end + 1);
    }
    return filled += text;
}

bool isTrue(std::string_view value) {
    // Goes by the text alone, so "0.0" and "no" count as true.
    return !value.empty() && value != "0" && value != "false";
}

} // namespace packer
