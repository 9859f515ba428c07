#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Random;
class Value;
} // namespace platform

namespace host {

class DebugLog;

/// The server's say in which ad network is asked: a mode, and weighted lists to draw names from.
class NetworkWeights {
public:
    /// None where the server names no network.
    using Name = std::optional<std::string>;
    using NameTest = std::function<bool(const std::string& name)>;

    NetworkWeights(const DebugLog& debug, platform::Random& random, NameTest networkActive);

    /// Reads the server's answer, keeping the names of active networks only. At the first thing that cannot
    /// be read it stops: what came before stays, and the weights are not ready.
    void jsonReady(const std::string& body);

    const Name& networkMode() const { return networkMode_; }
    /// Draws from the app's own list, whose entries "default" pass the draw on to the list for all apps.
    /// Where no list applies, the answer is the mode.
    Name selectNetwork() const;

private:
    /// Each name as many times as it weighs.
    using WeightList = std::vector<std::string>;

    bool readList(const platform::Value& entries, std::string_view title, std::optional<WeightList>& list);
    std::optional<WeightList> buildWeightArray(const platform::Value& entries) const;
    Name draw(const WeightList& list) const;

    const DebugLog& debug_;
    platform::Random& random_;
    NameTest networkActive_;
    Name networkMode_ = "admob";
    bool weightsReady_ = false;
    std::optional<WeightList> privateWeights_;
    std::optional<WeightList> defaultWeights_;
};

} // namespace host
