#include "game/menu/items/AdUnitItem.h"

#include "common/Error.h"
#include "common/Url.h"
#include "game/core/Services.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/modules/Module.h"

namespace game {
namespace {

constexpr platform::Rect AD_BOX{0, 0, 300, 250};

} // namespace

void AdUnitItem::create() {
    graphics().fillRect(AD_BOX, platform::Color{0x000000});
    MenuItemBase::create();
    checkStates();
    if (!visible() || services().gameInBuilder) {
        return;
    }
    adUnit_ = add<platform::Container>();
    platform::Runtime& runtime = services().runtime;
    // Anything but a web address would be taken for the name of an installed file.
    if (const std::string server = runtime.descriptor().deployment("adUnitServer");
        common::isWebAddress(server)) {
        request_ = runtime.loader().loadModule(server + "?" + query(),
                                               {.done = [this](const auto& module) { show(*module); }});
    }
}

void AdUnitItem::show(const platform::Module& module) {
    // An ad is pictures and texts. One that names a library wants code run, which no download may.
    if (!module.library().empty()) {
        return;
    }
    try {
        adUnit_->addChild(module.createDisplay(services().runtime.fonts()));
    } catch (const common::Error&) {
        // A broken ad is the network's concern, and not the player's.
    }
}

void AdUnitItem::unload() {
    if (adUnit_) {
        request_.cancel();
        removeChild(*adUnit_);
        adUnit_.reset();
    }
}

} // namespace game
