#pragma once

#include "game/core/variables/GameValue.h"
#include "game/core/variables/Snapshot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

/// Named values. A declared name converts what is written to its kind; any other name takes it as it is.
class VariableStore {
public:
    /// The storage of one name. Those of declared names stay where they are for the life of the store.
    struct Slot {
        GameValue value;
        std::optional<GameValue::Kind> declaredKind;
    };

    VariableStore() = default;
    VariableStore(const VariableStore&) = delete;
    VariableStore& operator=(const VariableStore&) = delete;

    /// One hash lookup and no copy. The reference holds until the name is written or cleared.
    const GameValue& get(std::string_view name) const;
    void set(std::string_view name, GameValue value);

    /// Grows whenever a write changes a value, so that a reader who has seen this revision can skip its work.
    std::uint64_t revision() const { return revision_; }

    /// For a text, whether it is "true"; for any other value, its Boolean conversion.
    bool boolean(std::string_view name) const;

    /// Stores `value` under `name` and, scrambled, under a second name that `getInt` reads.
    void setInt(std::string_view name, std::int32_t value);
    std::int32_t getInt(std::string_view name) const;

    /// Removes every undeclared name.
    void clear();
    /// A compressed snapshot of the undeclared names.
    std::string save() const;
    /// Replaces the undeclared names by those of a snapshot. A damaged one throws and changes nothing.
    void load(std::string_view block);
    /// The undeclared names and their values, one to a line.
    std::string toString() const;

protected:
    Slot& declare(std::string_view name, GameValue::Kind kind, const GameValue& start);

private:
    friend class DeclaredVariable;

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    void write(Slot& slot, GameValue value);
    NamedValues undeclared() const;

    std::unordered_map<std::string, Slot, NameHash, std::equal_to<>> slots_;
    GameValue absent_;
    std::uint64_t revision_ = 1;
};

} // namespace game
