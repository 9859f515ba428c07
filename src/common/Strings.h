#pragma once

// Small operations on UTF-8 texts.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace common {

/// The fields between the separators, empty ones kept: an empty text has one empty field.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string join(std::span<const std::string> fields, std::string_view separator);

/// `text` without the spaces, tabs and line breaks at its ends.
std::string_view trim(std::string_view text);

/// Only ASCII letters change.
std::string toLower(std::string_view text);

bool contains(std::string_view text, std::string_view part);

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string_view withoutByteOrderMark(std::string_view text);

} // namespace common
