/*
 * Keeps named values in a hash map, some of them bound to a declared kind. Writes by name go
 * through `set` to `write`, which applies that kind and raises `revision_` when the value really
 * changes. Saving and printing both start from `undeclared`, while loading decodes a snapshot,
 * clears the store and sets each value again.
 */
#include "game/core/variables/VariableStore.h"

#include <fmt/core.h>

#include <algorithm>

namespace game {

namespace {

/// FNV-1a: the same on every run, so that a snapshot's scrambled integers can be read again.
std::uint32_t stableHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    return hash;
}

// The hash of "a" is 3826002220, so its second name is "p3826002220".
std::string scrambledName(std::string_view name) {
    return fmt::format("p{}", stableHash(name));
}

/// Its own inverse.
std::int32_t scrambled(std::string_view name, std::int32_t value) {
    return value ^ static_cast<std::int32_t>(stableHash(name));
}

} // namespace

const GameValue& VariableStore::get(std::string_view name) const {
    const auto found = slots_.find(name);
    return found == slots_.end() ? absent_ : found->second.value;
}

void VariableStore::set(std::string_view name, GameValue value) {
    auto found = slots_.find(name);
    if (found == slots_.end()) {
        found = slots_.emplace(name, Slot()).first;
    }
    write(found->second, std::move(value));
}

bool VariableStore::boolean(std::string_view name) const {
    const GameValue& value = get(name);
    return value.kind() == GameValue::Kind::Text ? value.isTrue() : value.toBoolean();
}

void VariableStore::setInt(std::string_view name, std::int32_t value) {
    set(name, value);
    set(scrambledName(name), scrambled(name, value));
}

std::int32_t VariableStore::getInt(std::string_view name) const {
    const GameValue& stored = get(scrambledName(name));
    // Reads only the scrambled copy, so a plain `set` on the name does not change the result. A
    // missing copy gives 0.
    return stored.isSet() ? scrambled(name, stored.toInteger()) : 0;
}

void VariableStore::clear() {
    // Declared slots must stay, as the references returned by `declare` point at them.
    std::erase_if(slots_, [](const auto& entry) { return !entry.second.declaredKind; });
    ++revision_;
}

std::string VariableStore::save() const {
    return encodeSnapshot(undeclared());
}

void VariableStore::load(std::string_view block) {
    // Decoded before anything is removed, so a throw leaves the store as it was.
    NamedValues values = decodeSnapshot(block);
    clear();
    for (auto& [name, value] : values) {
        set(name, std::move(value));
    }
}

std::string VariableStore::toString() const {
    std::string text = "GameState {\n";
    for (const auto& [name, value] : undeclared()) {
        text += fmt::format("\t{} = {}\n", name, value.toText());
    }
    return text + "}";
}

VariableStore::Slot& VariableStore::declare(std::string_view name, GameValue::Kind kind,
                                            const GameValue& start) {
    // The map is node-based, so later insertions do not move the slot this reference names.
    return slots_[std::string(name)] = {start.convertedTo(kind), kind};
}

void VariableStore::write(Slot& slot, GameValue value) {
    // Converted before the comparison, so writing the text "5" to a Number that holds 5 counts as
    // no change.
    if (slot.declaredKind && value.kind() != *slot.declaredKind) {
        value = value.convertedTo(*slot.declaredKind);
    }
    if (!value.sameAs(slot.value)) {
        slot.value = std::move(value);
        ++revision_;
    }
}

NamedValues VariableStore::undeclared() const {
    NamedValues values;
    for (const auto& [name, slot] : slots_) {
        if (!slot.declaredKind) {
            values.emplace_back(name, slot.value);
        }
    }
    // The map's own order is unspecified; sorting lets equal contents give the same snapshot and
    // text.
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return values;
}

} // namespace game
