#pragma once

#include "platform/modules/Value.h"

namespace platform {

/// Something that one module offers another by name: a table of fields and operations.
///
/// The table's functions usually point into their owner. An owner that may end before the other module does
/// calls `withdraw` as it goes.
class Object {
public:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;

    /// Without a setter the field is read-only.
    void defineField(std::string name, Getter getter, Setter setter = {});
    void defineOperation(std::string name, Value::Function operation);
    /// Empties the table. An operation that is running goes on to its end.
    void withdraw();

    bool hasField(std::string_view name) const;
    bool hasOperation(std::string_view name) const;

    // These throw a `common::Error` when the table has no such entry.
    Value get(std::string_view name) const;
    void set(std::string_view name, const Value& value) const;
    Value call(std::string_view name, const Value::List& arguments = {}) const;

private:
    struct Field {
        Getter getter;
        Setter setter;
    };

    std::map<std::string, Field, std::less<>> fields_;
    std::map<std::string, Value::Function, std::less<>> operations_;
};

} // namespace platform
