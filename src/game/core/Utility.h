#pragma once

#include "common/Shuffle.h"
#include "platform/loop/Random.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Bitmap;
class Shape;
} // namespace platform

namespace game {

class VariableStore;

/// What makes markup live (substitution and arithmetic over the game variables), and a few small helpers.
class Utility {
public:
    Utility(const VariableStore& variables, platform::Random& random);

    /// Replaces each variable name between "{" and "}" by the variable's value; an unset one reads "null".
    std::string replaceText(std::string_view text) const;
    /// `replaceText`, then `resolveMathString`.
    double calculateValue(std::string_view text) const;
    /// Evaluates "/", "*", "+" and "-". They bind in that order, weakest first, and group to the right.
    static double resolveMathString(std::string_view text);

    /// Arranges `list` in one random cycle: no element keeps its place.
    template <typename Element>
    void shuffleKnuth(std::vector<Element>& list) const {
        common::shuffleCyclic(list, random_);
    }

    /// A shape of black 3-pixel squares over the solid parts of `picture`.
    static std::shared_ptr<platform::Shape> CreateHitArea(const platform::Bitmap& picture);
    /// `path` up to and including its last "/".
    static std::string getFolderOfModule(std::string_view path);

private:
    const VariableStore& variables_;
    platform::Random& random_;
};

} // namespace game
