/*
 * Parses the compact text lists in which props are written. readAll splits the text into rows and
 * entries and sorts the tokens of an entry into name, numbers and options. The caller then takes
 * the options it knows, and finish reports what is left, so it has to come after the last take.
 */
#include "packer/scene/PropLines.h"

#include "common/Strings.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

namespace packer {

std::vector<PropLine> PropLine::readAll(const Element& list) {
    std::vector<PropLine> lines;
    const auto read = [&](const std::vector<std::string>& tokens, const Location& location) {
        PropLine line;
        line.location = location;
        for (std::string token : tokens) {
            // Capitalised words belong to the name until the first number. "Ice Cube* 120 430 flip
            // turn=10" gives the name "Ice Cube", a star, two numbers and two options, while a
            // capitalised word after 120 would become an option.
            if (token[0] >= 'A' && token[0] <= 'Z' && line.numbers.empty()) {
                // Overwritten by each word of the name, so the star of the last word decides.
                line.starred = token.ends_with('*');
                token.resize(token.size() - (line.starred ? 1 : 0));
                line.name += line.name.empty() ? token : " " + token;
            } else if (const auto number = parseNumber(token)) {
                line.numbers.push_back(*number);
            } else {
                const std::size_t sign = token.find('=');
                // "turn=10" is stored as "turn" with "10", and "flip" as "flip" with an empty
                // text. A repeated option replaces the earlier one.
                line.options_[token.substr(0, sign)] =
                    sign == std::string::npos ? "" : token.substr(sign + 1);
            }
        }
        if (line.name.empty()) {
            throw SourceError(location,
                              fmt::format("\"{}\" does not begin with a name", fmt::join(tokens, " ")));
        }
        lines.push_back(std::move(line));
    };

    for (const Element& run : list.children) {
        Location location = run.location;
        for (const std::string& row : common::split(run.text, '\n')) {
            for (const std::string& entry : words(row, ";")) {
                if (const auto tokens = words(entry); !tokens.empty()) {
                    read(tokens, location);
                }
            }
            // Counts blank rows too, so that errors point at the right source line; entries that
            // ";" separates share one.
            ++location.line;
        }
    }
    return lines;
}

std::optional<std::string> PropLine::take(const std::string& option) {
    // Extracting removes the option, which is how finish can tell what nobody asked for.
    auto node = options_.extract(option);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

double PropLine::takeNumber(const std::string& option, double fallback) {
    const auto value = take(option);
    // An option written without a value gives the fallback too, just as a missing one does.
    return value && !value->empty() ? requireNumber(*value) : fallback;
}

void PropLine::finish() const {
    if (!options_.empty()) {
        throw SourceError(location,
                          fmt::format("{}: there is no option \"{}\"", name, options_.begin()->first));
    }
}

} // namespace packer
