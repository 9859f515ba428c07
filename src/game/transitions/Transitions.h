#pragma once

#include "game/transitions/core/ITransition.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// The transitions by name. It starts with the seven that are built in.
class Transitions {
public:
    Transitions();

    /// Takes the place of a transition of the same name.
    void registerTransition(const std::string& name, std::shared_ptr<ITransition> transition);
    /// Hands `manager` to every transition, now and later.
    void registerManager(TransitionManager& manager);

    /// Null for a name that is not registered.
    std::shared_ptr<ITransition> find(std::string_view name) const;
    /// One for each registration, in order.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::map<std::string, std::shared_ptr<ITransition>, std::less<>> transitions_;
    std::vector<std::string> names_;
    TransitionManager* manager_ = nullptr;
};

} // namespace game
