#pragma once

#include "host/overlays/OverlayManager.h"
#include "host/settings/Environment.h"
#include "host/stores/AppContext.h"

namespace host {

class Flurry;
class IntersitialAdManager;
class PAVI;
class QMCoinsAPI;
class QuickLaunchManager;
class RateBox;
class ScreenAnalytics;
class WrapperTools;

/// All that the start-up has made for the app controller and the game host to work with. It outlives them.
struct Services {
    Environment& environment;
    AppContext& context;
    QMGameDataAPI& gameData;
    QMCoinsAPI& coins;
    const PAVI& pavi;
    const WrapperTools& tools;
    IntersitialAdManager& ads;
    const RateBox& rateBox;
    const Flurry& flurry;
    const ScreenAnalytics& analytics;
    OverlayManager& overlays;
    const QuickLaunchManager& quickLaunch;
};

} // namespace host
