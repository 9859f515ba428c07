/*
 * Holds one value of several kinds in a variant and converts between them. Lists, maps and
 * functions sit behind shared pointers to const, so copies of a Value share them. The accessors
 * return null for another kind, and the conversions and comparison are built on these.
 */
#include "platform/modules/Value.h"

#include "common/Numbers.h"
#include "platform/modules/Json.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

// The pointer returned is borrowed: it is good only while some Value still holds the content.
template <typename Kind, typename Held>
const Kind* pointee(const Held& held) {
    const auto* pointer = std::get_if<std::shared_ptr<const Kind>>(&held);
    return pointer ? pointer->get() : nullptr;
}

} // namespace

Value::Value(List list) : held_(std::make_shared<const List>(std::move(list))) {}

Value::Value(Map map) : held_(std::make_shared<const Map>(std::move(map))) {}

// Leaving held_ untouched keeps it at its first alternative, which is what isNone tests.
Value::Value(Function function) {
    if (function) {
        held_ = std::make_shared<const Function>(std::move(function));
    }
}

Value::Value(std::shared_ptr<Object> object) {
    if (object) {
        held_ = std::move(object);
    }
}

const Value::List* Value::list() const {
    return pointee<List>(held_);
}

const Value::Map* Value::map() const {
    return pointee<Map>(held_);
}

const Value::Function* Value::function() const {
    return pointee<Function>(held_);
}

std::shared_ptr<Object> Value::object() const {
    const auto* object = std::get_if<std::shared_ptr<Object>>(&held_);
    return object ? *object : nullptr;
}

// A missing step gives none, on which member can be called again, so a chain of lookups needs no
// checks between.
Value Value::member(std::string_view name) const {
    if (const Map* members = map()) {
        if (const auto found = members->find(name); found != members->end()) {
            return found->second;
        }
    }
    return {};
}

// Lists, maps, functions and objects are true even when empty, and so is the text "0".
bool Value::toFlag() const {
    if (flag()) {
        return *flag();
    }
    if (number()) {
        // NaN needs its own test, since NaN != 0 is true.
        return *number() != 0 && !std::isnan(*number());
    }
    return text() ? !text()->empty() : !isNone();
}

double Value::toNumber() const {
    if (number()) {
        return *number();
    }
    if (text()) {
        return common::toNumber(*text());
    }
    if (flag() || isNone()) {
        return toFlag() ? 1 : 0;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::int32_t Value::toInt32() const {
    return common::toInt32(toNumber());
}

// A text comes back as it is, without the quotes that JSON would put around it.
std::string Value::toText() const {
    if (text()) {
        return *text();
    }
    return number() ? common::toText(*number()) : toJson(*this);
}

// Lists and maps are compared by content, element by element through this same operator, because
// comparing held_ would compare their addresses. Kinds are never converted: the flag true differs
// from the number 1, while the integer 1 equals 1.0 because both are stored as double. NaN equals
// nothing, not even itself.
bool Value::operator==(const Value& other) const {
    if (list() && other.list()) {
        return *list() == *other.list();
    }
    if (map() && other.map()) {
        return *map() == *other.map();
    }
    return held_ == other.held_;
}

} // namespace platform
