/*
 * Turns the server's JSON into lists where a name stands as often as it weighs, so that an even
 * pick from a list is a weighted draw. `jsonReady` fills the mode and the lists, then marks them
 * ready; until then `selectNetwork` answers with the mode alone.
 */
#include "host/adservices/NetworkWeights.h"

#include "common/Strings.h"
#include "host/settings/DebugLog.h"
#include "platform/loop/Random.h"
#include "platform/modules/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace host {

using platform::Value;

namespace {

constexpr std::string_view DEFAULT_LIST = "default";
constexpr double HEAVIEST = 100;

/// Any fraction counts as one more draw; the server's weights are set with that in mind.
std::size_t drawsOf(const Value& weight) {
    // A weight of 2.3 gives 3 draws, 250 gives 100, and -1 gives none. NaN fails the comparison
    // and also gives none.
    const double number = weight.number() || weight.text() ? weight.toNumber() : 0;
    return number > 0 ? static_cast<std::size_t>(std::ceil(std::min(number, HEAVIEST))) : 0;
}

} // namespace

NetworkWeights::NetworkWeights(const DebugLog& debug, platform::Random& random, NameTest networkActive)
    : debug_(debug), random_(random), networkActive_(std::move(networkActive)) {}

void NetworkWeights::jsonReady(const std::string& body) {
    debug_.textDebug("Ad Network jsonReady." + body);
    const auto answer = platform::parseJson(body);
    if (!answer || !answer->map()) {
        return;
    }
    const Value mode = answer->member("network");
    // An answer without a mode clears the initial one.
    networkMode_ = mode.isNone() ? Name() : mode.toText();
    if (readList(answer->member("packageNetworkWeights"), "Private", privateWeights_) &&
        readList(answer->member("defaultNetworkWeights"), "Default", defaultWeights_)) {
        debug_.textDebug("Network mode is:" + mode.toText());
        weightsReady_ = true;
    }
}

NetworkWeights::Name NetworkWeights::selectNetwork() const {
    if (!weightsReady_) {
        debug_.textDebug("We haven't gotten our network weights yet. We default to Admob.");
        return networkMode_;
    }
    // If the app's list holds "default" once and another name three times, one draw in four passes
    // to the list for all apps.
    Name own = privateWeights_ ? draw(*privateWeights_) : Name();
    if (own && own != DEFAULT_LIST) {
        return own;
    }
    // A list that is present but empty yields no name here; the mode does not step in.
    if (defaultWeights_) {
        return draw(*defaultWeights_);
    }
    return own ? own : networkMode_;
}

bool NetworkWeights::readList(const Value& entries, std::string_view title, std::optional<WeightList>& list) {
    // An absent list counts as read and leaves the earlier one in place.
    if (entries.isNone()) {
        return true;
    }
    list = buildWeightArray(entries);
    if (list) {
        debug_.textDebug(fmt::format("{} Weights Count:{}", title, list->size()));
        debug_.textDebug(fmt::format("{} Network Selection:{}", title, common::join(*list, ",")));
    }
    return list.has_value();
}

std::optional<NetworkWeights::WeightList> NetworkWeights::buildWeightArray(const Value& entries) const {
    if (!entries.list()) {
        return std::nullopt;
    }
    WeightList list;
    for (const Value& entry : *entries.list()) {
        if (!entry.map()) {
            // One malformed entry voids the whole list, not just itself.
            return std::nullopt;
        }
        const std::string name = entry.member("network").toText();
        // "default" is kept without the test because it names a list, not a provider. Dropping
        // inactive names raises the others' shares: of weights 50, 25 and 25, losing the 50 leaves
        // two halves.
        if (name == DEFAULT_LIST || networkActive_(name)) {
            list.insert(list.end(), drawsOf(entry.member("weight")), name);
        }
    }
    return list;
}

NetworkWeights::Name NetworkWeights::draw(const WeightList& list) const {
    return list.empty() ? Name() : list[random_.index(list.size())];
}

} // namespace host
