#pragma once

#include <string_view>

namespace host {

/// The stores in which the app is published.
enum class PlatformType {
    Nook,
    Amazon,
    Desktop,
    Samsung,
    AppWorld,
    Nabi,
    GooglePlay,
    Ark,
    SnappCloud,
    Ios,
    Meep,
    Mobiroo,
    TStore,
    Synapsy,
    Appebee,
    Mobile8,
    Opera,
};

/// The lower-case name by which servers and lists know the platform; "unknown" for a code without one.
std::string_view platformToString(PlatformType platform);

} // namespace host
