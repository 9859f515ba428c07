#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Object;

/// What crosses a boundary without shared types: between two modules, to a native extension, into a local
/// record, to and from JSON. Cheap to copy; lists and maps are immutable once inside.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;
    using Function = std::function<Value(const List& arguments)>;

    /// None.
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : held_(flag) {}
    Value(std::int32_t number) : held_(static_cast<double>(number)) {}
    Value(double number) : held_(number) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(List list);
    Value(Map map);
    /// An empty function and a null object are none.
    Value(Function function);
    Value(std::shared_ptr<Object> object);

    bool isNone() const { return held_.index() == 0; }

    // The value when it is of that kind, else null. Nothing is converted.
    const bool* flag() const { return std::get_if<bool>(&held_); }
    const double* number() const { return std::get_if<double>(&held_); }
    const std::string* text() const { return std::get_if<std::string>(&held_); }
    const List* list() const;
    const Map* map() const;
    const Function* function() const;
    std::shared_ptr<Object> object() const;

    /// The member of a map; none when there is no such member, or this is no map.
    Value member(std::string_view name) const;

    /// False for none, false, 0, NaN and the empty text.
    bool toFlag() const;
    /// A text by `common::toNumber`, a flag as 1 or 0, none as 0, anything else NaN.
    double toNumber() const;
    std::int32_t toInt32() const;
    /// A number by `common::toText`, a flag as "true" or "false", none as "null", a list or a map as JSON.
    std::string toText() const;

    /// The same kind and the same content; functions and objects by identity.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const Map>, std::shared_ptr<const Function>, std::shared_ptr<Object>>
        held_;
};

} // namespace platform
