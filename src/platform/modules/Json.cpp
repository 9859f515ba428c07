/*
 * Converts between JSON text and Value by way of nlohmann's library. Reading is all or nothing,
 * while writing puts null for what JSON cannot express.
 */
#include "platform/modules/Json.h"

#include "common/Numbers.h"
#include "common/Strings.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform {
namespace {

using Json = nlohmann::json;

// Values are walked and destroyed recursively.
constexpr int DEEPEST_NESTING = 64;

std::optional<Value> convert(const Json& json, int depth) {
    if (json.is_boolean()) {
        return Value(json.get<bool>());
    }
    if (json.is_number()) {
        return Value(json.get<double>());
    }
    if (json.is_string()) {
        return Value(json.get<std::string>());
    }
    if (json.is_null()) {
        return Value();
    }
    // Simple values have returned by now, so the limit concerns lists and maps: 64 levels of them
    // convert, and a 65th makes the whole text fail.
    if (json.is_discarded() || depth == DEEPEST_NESTING) {
        return std::nullopt;
    }

    Value::List list;
    Value::Map map;
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        auto value = convert(*entry, depth + 1);
        if (!value) {
            return std::nullopt;
        }
        if (json.is_array()) {
            list.push_back(std::move(*value));
        } else {
            // The library keeps members sorted by key, so each one belongs at the end and the hint
            // spares a search.
            map.emplace_hint(map.end(), entry.key(), std::move(*value));
        }
    }
    return json.is_array() ? Value(std::move(list)) : Value(std::move(map));
}

std::string quote(const std::string& text) {
    // Invalid UTF-8 becomes the replacement character; the default handler would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which convert() turns into
    // nothing.
    return convert(Json::parse(text, nullptr, false), 0);
}

std::string toJson(const Value& value) {
    std::vector<std::string> parts;
    if (const auto* list = value.list()) {
        for (const Value& element : *list) {
            parts.push_back(toJson(element));
        }
        return "[" + common::join(parts, ",") + "]";
    }
    if (const auto* map = value.map()) {
        for (const auto& [name, member] : *map) {
            parts.push_back(quote(name) + ":" + toJson(member));
        }
        return "{" + common::join(parts, ",") + "}";
    }
    if (value.text()) {
        return quote(*value.text());
    }
    if (value.flag()) {
        return *value.flag() ? "true" : "false";
    }
    // Infinity ends as null too, like NaN.
    return value.number() && std::isfinite(*value.number()) ? common::toText(*value.number()) : "null";
}

} // namespace platform
