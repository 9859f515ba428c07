/*
 * Sends each interstitial request to one provider and looks for another when that one fails. A
 * request must get past the skip count, the switch that disables adverts and the partner's
 * extension before a provider is chosen, by weight or evenly. A failure comes back through
 * `showBackupAd`, which draws again and, if that finds nothing, walks the registry. The location,
 * the failed names and the step count belong to the latest request and are reset by the next
 * `showAd`. Rewarded videos take a separate path, through a search of the shuffled registry.
 */
#include "host/adservices/IntersitialAdManager.h"

#include "common/Numbers.h"
#include "common/Shuffle.h"
#include "common/Strings.h"
#include "common/Url.h"
#include "host/adservices/IntersitialAdBase.h"
#include "host/apis/DeviceStores.h"
#include "host/extensions/PAVI.h"
#include "host/extensions/ScreenAnalytics.h"
#include "host/settings/Environment.h"
#include "host/settings/Protocol.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace host {

namespace {

// Compared after the count is raised: a count of 5 may still ask a provider, while 6 gives up.
constexpr std::size_t MOST_BACKUP_STEPS = 5;
// Draws are independent and may repeat a failed name. The limit ends the search when nothing else
// can be drawn, for instance when the mode is the only answer and has failed.
constexpr int MOST_DRAWS = 100;
/// The network mode that spreads the requests evenly over the providers.
constexpr std::string_view ALL_NETWORKS = "all";
/// Room for a thousand entries. Each may be expanded a hundredfold, so the limit is tight.
constexpr std::size_t LONGEST_WEIGHTS = 32 * 1024UL;

} // namespace

// The name test captures `this` before `adProviders_` has been constructed. That works because the
// test runs only while a list from the server is read, not during construction.
IntersitialAdManager::IntersitialAdManager(Environment& environment, AdHost host)
    : environment_(environment),
      host_(std::move(host)),
      weights_(environment.debug, environment.runtime.random(),
               [this](const std::string& name) { return findProvider(name) != nullptr; }),
      herald_(environment.runtime) {}

void IntersitialAdManager::showAd(const std::string& location) {
    wake();
    backupCount_ = 0;
    lastLocation_ = location;
    failedNetworks_.clear();

    // With a count of 2, two requests are dropped and the third goes ahead. Dropped requests do
    // not raise `adCount_`.
    if (adSkipCount_ > 0) {
        textDebug("Skipping ad because of ad skip count:" + common::toText(adSkipCount_));
        --adSkipCount_;
        return;
    }
    ++adCount_;
    if (adsDisabled()) {
        textDebug("Ads disabled by the power of the dragon!");
        return;
    }
    if (useHerald) {
        herald_.showAd();
        return;
    }
    textDebug(fmt::format("ShowAd Request. Ad Number:{}", adCount_));
    // An empty registry must stop here: the choice below would index into nothing or follow a null
    // `defaultProvider_`.
    if (adProviders_.empty()) {
        textDebug("No Ad Providers Available");
        return;
    }
    IntersitialAdBase& provider = chooseProvider();
    host_.analytics.trackView("AdCalled-" + provider.networkName());
    ask(provider);
}

void IntersitialAdManager::receiveGameState(const std::string& state) {
    wake();
    textDebug("IntersitialAdManager::receiveGameState : " + state);
    // The state must equal a listed entry exactly. With `gta` set to "menu,pause", the state
    // "menu" asks for an advert at "menu_autoAd", and that request can be used up by the skip
    // count like any other.
    if (const auto listed = environment_.settings.getSetting("gta")) {
        const auto states = common::split(*listed, ',');
        if (std::find(states.begin(), states.end(), state) != states.end()) {
            showAd(state + "_autoAd");
        }
    }
    // The loop runs over a copy, since a provider's reaction may lead back here and shuffle or
    // extend the registry, which would upset iteration over the original.
    for (IntersitialAdBase* provider : std::vector(adProviders_)) {
        provider->receiveGameState(state);
    }
}

void IntersitialAdManager::gameEnd() {
    wake();
}

bool IntersitialAdManager::isRewardedVideoAvailable() {
    wake();
    // Each query replaces the remembered provider, with null if none has a video, so an old find
    // does not outlive a newer search.
    rewardedVideoProvider_ = getRewardedVideoProvider();
    return rewardedVideoProvider_ != nullptr && rewardedVideoProvider_->isRewardedVideoAvailable();
}

void IntersitialAdManager::requestRewardedVideo() {
    wake();
    textDebug("IntersitialAdManager::requestRewardedVideo");
    // Forgotten before the video starts: the game may hear the outcome, and ask again, inside that call.
    IntersitialAdBase* provider = std::exchange(rewardedVideoProvider_, nullptr);
    // Nothing is remembered if the game did not query first or the query found none, so the search
    // is made now.
    if (provider == nullptr) {
        provider = getRewardedVideoProvider();
    }
    if (provider == nullptr) {
        textDebug("No rewarded video providers found");
        reportReward(RewardOutcome::Failed);
        return;
    }
    host_.analytics.trackView("ShowRewardedVideoCalled-" + provider->networkName());
    provider->showRewardedVideo();
}

void IntersitialAdManager::includeAdProvider(IntersitialAdBase& provider) {
    wake();
    // The default is noted before the shuffle below, after which the order no longer tells who
    // came first.
    if (adProviders_.empty()) {
        defaultProvider_ = &provider;
    }
    adProviders_.push_back(&provider);
    common::shuffleCyclic(adProviders_, environment_.runtime.random());
}

void IntersitialAdManager::showBackupAd() {
    wake();
    // Until a provider has been asked there is no failure to record, and the step would
    // dereference null.
    if (currentNetwork_ == nullptr) {
        return;
    }
    // A step that passes over the mode's own provider goes straight on to the next; any other ends the call.
    // Every step counts against the request and none follows its fifth, so the loop ends by then. The count
    // is shared with the steps to come: the provider that a step asks reports its own failure, from inside
    // its `showAd` or later, and that report is the next step.
    BackupStep step = BackupStep::PassedOver;
    while (step == BackupStep::PassedOver) {
        step = takeBackupStep();
    }
}

void IntersitialAdManager::reportReward(RewardOutcome outcome) const {
    host_.notifyGame(std::string(outcome == RewardOutcome::Earned ? protocol::CMD_REWARD_VIDEO_COMPLETE
                                                                  : protocol::CMD_REWARD_VIDEO_FAIL));
}

void IntersitialAdManager::wake() {
    // The flag is set before the work starts, so a nested call returns at once and the weights are
    // requested only once.
    if (std::exchange(awake_, true)) {
        return;
    }
    textDebug("Intersitial Ad Manager Created");
    requestWeights();

    const ALSettings& settings = environment_.settings;
    // Read once, on waking. `qui` guarantees at least one skip: with `ask` at 0 the count becomes
    // 1, while an `ask` of 3 stays 3.
    adSkipCount_ = common::toNumber(settings.getSetting("ask").value_or("0"));
    if (settings.is("qui", "true") && adSkipCount_ == 0) {
        adSkipCount_ = 1;
    }
}

void IntersitialAdManager::requestWeights() {
    platform::Runtime& runtime = environment_.runtime;
    const std::string address = runtime.descriptor().deployment("gameDataServer") + "api/network?" +
                                common::encodeFields({{"c", host_.platformName},
                                                      {"o", std::string(environment_.screen.orientation())},
                                                      {"p", environment_.settings.applicationId()},
                                                      {"d", host_.pavi.getPAVI()}});
    textDebug("ad provider request:" + address);
    // A failed request is only logged. The weights then stay unready, and `selectNetwork` goes on
    // answering with its initial mode.
    jsonLoader_ = runtime.http().send(
        {.url = address, .mostBytes = LONGEST_WEIGHTS},
        {.done = [this](const std::string& body) { weights_.jsonReady(body); },
         .failed = [this](const platform::Failure&) { textDebug("error receiving json data"); }});
}

bool IntersitialAdManager::adsDisabled() const {
    const std::string key = fmt::format("air.{}_disableAds", environment_.settings.applicationId());
    return host_.deviceStores.valueOf(key) == platform::Value("true");
}

// Needs at least one registered provider. In the "all" mode the weights play no part, and each
// provider is equally likely.
IntersitialAdBase& IntersitialAdManager::chooseProvider() const {
    if (weights_.networkMode() == ALL_NETWORKS) {
        const std::size_t position = environment_.runtime.random().index(adProviders_.size());
        textDebug(fmt::format("number of providers:{}", adProviders_.size()));
        textDebug(fmt::format("pick num:{}", position));
        return *adProviders_[position];
    }
    const NetworkWeights::Name name = weights_.selectNetwork();
    textDebug("selecting network.  Trying for:" + name.value_or("null"));
    return getNetworkByName(name);
}

// Failures are compared by name, so providers that share a name are passed over together. A draw
// without a name equals no failed one and leads to the default provider.
IntersitialAdBase* IntersitialAdManager::drawBackup() const {
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        const NetworkWeights::Name name = weights_.selectNetwork();
        bool hasFailed = false;
        for (const std::string& failed : failedNetworks_) {
            if (failed == name) {
                textDebug("Network:" + failed + " has already failed.  Trying for another.");
                hasFailed = true;
            }
        }
        if (!hasFailed) {
            return &getNetworkByName(name);
        }
    }
    return nullptr;
}

IntersitialAdManager::BackupStep IntersitialAdManager::takeBackupStep() {
    textDebug(fmt::format("showing backup ad. provider count:{}", backupCount_));
    // Recorded before the draw, so that the provider that has just failed is not drawn again by
    // its name.
    failedNetworks_.push_back(currentNetwork_->networkName());
    if (++backupCount_ > MOST_BACKUP_STEPS) {
        textDebug("Unable to show an ad");
        return BackupStep::GaveUp;
    }
    IntersitialAdBase* next = drawBackup();
    if (next == nullptr) {
        // When the draws find nothing but failed names, the registry is walked in its order, from the step's
        // position on. The walk passes over the mode's own network only, not over the others that have
        // failed.
        if (backupCount_ >= adProviders_.size()) {
            // The walk ends at the registry's size, which also keeps the index below in range.
            textDebug("no more backup ad providers.");
            return BackupStep::GaveUp;
        }
        // A step that walks raises the count twice: from 0 it goes to 1 above, position 1 is taken
        // here, and the count is left at 2.
        next = adProviders_[backupCount_++];
        textDebug("selected:" + next->networkName());
        if (next->networkName() == weights_.networkMode()) {
            textDebug("This the primary network.  Selecting another.");
            // `currentNetwork_` is unchanged, so the next step records the same name again. In the
            // draws a repeat only adds a log line.
            return BackupStep::PassedOver;
        }
    }
    // Asking comes last because the provider may fail inside this call and start the next step,
    // which needs the count and the failed names up to date.
    ask(*next);
    return BackupStep::Asked;
}

// `currentNetwork_` must be set before the call, since a provider that fails inside `showAd` has
// its name read from there.
void IntersitialAdManager::ask(IntersitialAdBase& provider) {
    currentNetwork_ = &provider;
    provider.showAd(lastLocation_);
}

// Among providers with the same name, the first in the present order wins, so a shuffle can change
// the answer. An empty name matches none.
IntersitialAdBase* IntersitialAdManager::findProvider(const NetworkWeights::Name& name) const {
    const auto found = std::find_if(adProviders_.begin(), adProviders_.end(), [&name](const auto* provider) {
        return provider->networkName() == name;
    });
    return found == adProviders_.end() ? nullptr : *found;
}

// The fallback relies on a registered provider. `showAd` checks for one, and backups follow only
// after a provider has been asked.
IntersitialAdBase& IntersitialAdManager::getNetworkByName(const NetworkWeights::Name& name) const {
    IntersitialAdBase* provider = findProvider(name);
    textDebug(provider != nullptr ? "found network" : "network not found, using default");
    return provider != nullptr ? *provider : *defaultProvider_;
}

IntersitialAdBase* IntersitialAdManager::getRewardedVideoProvider() {
    textDebug("getRewardedVideoProvider");
    // Shuffling first keeps the same provider from being preferred whenever several have a video
    // ready. It also changes the order that the backup walk follows.
    common::shuffleCyclic(adProviders_, environment_.runtime.random());
    for (IntersitialAdBase* provider : adProviders_) {
        if (provider->isRewardedVideoAvailable()) {
            textDebug("found:" + provider->networkName());
            return provider;
        }
    }
    return nullptr;
}

void IntersitialAdManager::textDebug(const std::string& text) const {
    environment_.debug.textDebug(text);
}

} // namespace host
