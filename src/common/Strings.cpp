/*
 * Splits, joins, trims and replaces within texts byte by byte, which leaves UTF-8 sequences whole
 * as long as the separators and patterns are whole themselves. trim and withoutByteOrderMark
 * return views into the caller's text, which must outlive them; the other text results are copies.
 */
#include "common/Strings.h"

#include <fmt/format.h>

namespace common {

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator would be found at once every time without using up any text, so the loop
    // is skipped and the whole text is the one field.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) {
            break;
        }
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string join(std::span<const std::string> fields, std::string_view separator) {
    return fmt::to_string(fmt::join(fields, separator));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab " first is 1 and the last letter is at 2, which makes the length 2.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // An empty `from` is found at 0, so `to` is then put in front.
    if (const auto at = text.find(from); at != std::string_view::npos) {
        result.replace(at, from.size(), to);
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` leaves the text as it is, because split then returns it whole.
    return join(split(text, from), to);
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

} // namespace common
