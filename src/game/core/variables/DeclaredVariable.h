#pragma once

#include "game/core/variables/VariableStore.h"

#include <string>
#include <string_view>

namespace game {

/// A declared name of a store as a field: code reaches it without a lookup, markup by its name.
class DeclaredVariable {
public:
    DeclaredVariable(VariableStore& store, std::string_view name, GameValue::Kind kind,
                     const GameValue& start)
        : store_(store), slot_(store.declare(name, kind, start)) {}
    DeclaredVariable(const DeclaredVariable&) = delete;
    DeclaredVariable& operator=(const DeclaredVariable&) = delete;

    const GameValue& value() const { return slot_.value; }
    /// As substitution shows it.
    std::string text() const { return slot_.value.toText(); }
    void set(GameValue value) { store_.write(slot_, std::move(value)); }

private:
    VariableStore& store_;
    VariableStore::Slot& slot_;
};

/// A declared text, null until it is set. Flags are the texts "true" and "false".
class TextVariable : public DeclaredVariable {
public:
    TextVariable(VariableStore& store, std::string_view name, const GameValue& start = {})
        : DeclaredVariable(store, name, GameValue::Kind::Text, start) {}

    /// A Boolean is stored as "true" or "false".
    void operator=(GameValue value) { set(std::move(value)); }
    bool operator==(std::string_view text) const { return value().equalsText(text); }

    bool isSet() const { return value().isSet(); }
    bool isTrue() const { return value().isTrue(); }
    bool isFalse() const { return value().isFalse(); }
};

/// A declared number, NaN until it is set. It reads as a `double`.
class NumberVariable : public DeclaredVariable {
public:
    NumberVariable(VariableStore& store, std::string_view name, const GameValue& start = {})
        : DeclaredVariable(store, name, GameValue::Kind::Number, start) {}

    double number() const { return value().toNumber(); }
    operator double() const { return number(); }

    void operator=(double number) { set(number); }
    void operator=(const NumberVariable& other) { set(other.value()); }
    void operator+=(double amount) { set(number() + amount); }
    void operator-=(double amount) { set(number() - amount); }
    void operator*=(double factor) { set(number() * factor); }
};

/// A declared Boolean, false until it is set. It reads as a `bool`.
class BooleanVariable : public DeclaredVariable {
public:
    BooleanVariable(VariableStore& store, std::string_view name, const GameValue& start = {})
        : DeclaredVariable(store, name, GameValue::Kind::Boolean, start) {}

    operator bool() const { return value().toBoolean(); }
    void operator=(bool flag) { set(flag); }
};

} // namespace game
