/*
 * Keeps named fields and operations in two maps and runs them on request. Reads, writes and calls
 * first copy the entry out of its map and then run the copy, so a function may change or empty the
 * table that it was called from.
 */
#include "platform/modules/Object.h"

#include "common/Error.h"

#include <fmt/format.h>

namespace platform {
namespace {

/// A copy, so that what it runs may withdraw the table.
template <typename Table>
auto lookUp(const Table& table, std::string_view kind, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) {
        throw common::Error(fmt::format("There is no {} \"{}\".", kind, name));
    }
    return found->second;
}

} // namespace

// Defining a name again replaces the getter and the setter together, so leaving out the setter
// makes a writable field read-only.
void Object::defineField(std::string name, Getter getter, Setter setter) {
    fields_.insert_or_assign(std::move(name), Field{std::move(getter), std::move(setter)});
}

void Object::defineOperation(std::string name, Value::Function operation) {
    operations_.insert_or_assign(std::move(name), std::move(operation));
}

void Object::withdraw() {
    fields_.clear();
    operations_.clear();
}

bool Object::hasField(std::string_view name) const {
    return fields_.contains(name);
}

// An entry that holds an empty function counts as no operation.
bool Object::hasOperation(std::string_view name) const {
    const auto found = operations_.find(name);
    return found != operations_.end() && found->second;
}

Value Object::get(std::string_view name) const {
    // The copied field lives until the end of this statement, and so outlasts the getter's run.
    return lookUp(fields_, "field", name).getter();
}

void Object::set(std::string_view name, const Value& value) const {
    // The setter is copied out before it is tested and run; a reference into the map would dangle
    // if it called withdraw.
    const Setter setter = lookUp(fields_, "field", name).setter;
    if (!setter) {
        throw common::Error(fmt::format("The field \"{}\" is read-only.", name));
    }
    setter(value);
}

Value Object::call(std::string_view name, const Value::List& arguments) const {
    // The copy keeps the operation's captures alive even when it withdraws its own table. What
    // those captures point to is still the owner's concern.
    return lookUp(operations_, "operation", name)(arguments);
}

} // namespace platform
