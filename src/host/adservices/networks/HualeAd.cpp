#include "host/adservices/networks/HualeAd.h"

#include "host/settings/Environment.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace host {

HualeAd::HualeAd(IntersitialAdManager& mediation)
    : IntersitialAdBase(mediation, "huale"), sdk_(environment().runtime) {
    textDebug("Huale Ad System Created");
    // The networks are made before the app controller, so this listener hears the key first.
    platform::Runtime& runtime = environment().runtime;
    backKey_ = runtime.scheduler().listen(runtime.stage().keyDown, [this](platform::KeyEvent& event) {
        if (event.key == platform::Key::Back) {
            event.preventDefault();
            event.stopPropagation();
            sdk_.quit();
        }
    });
    enlist();
}

void HualeAd::showAd(const std::string& location) {
    textDebug("Showing HualeAd.");
    IntersitialAdBase::showAd(location);
    sdk_.showInterstitial();
}

} // namespace host
