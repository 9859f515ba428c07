#pragma once

#include "platform/display/Container.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Clip;
class Module;
class Runtime;
class Scheduler;

/// What stands in for the code of a partner's ad module, since a download is only ever data.
///
/// The module's display tree holds one advert for each format, named after it ("300x250"). A child of an
/// advert that is named "close" closes it; a click anywhere else on it counts as a click.
class AdModule : public Container {
public:
    /// Throws a `common::Error` when the module names a library or its display tree is malformed.
    AdModule(Runtime& runtime, const Module& module);

    double componentWidth() const { return area_.width; }
    double componentHeight() const { return area_.height; }
    /// The area in which adverts are centred.
    void setComponentSize(Size area);

    /// Answers "api_ready" from the loop, or "networking_error" without a game id to register.
    void init(Stage* root, const std::string& referer, const std::string& gameId);

    /// Raises "ad_loaded" and "ad_shown", and "ad_closed" after `duration` or when the user closes it; for a
    /// format that the module lacks, "ad_loading_error". The advert is at hand, so `timeout` never runs out.
    void showAdPopup(const std::string& format, double duration, double timeout);

    /// The name of each event.
    Signal<std::string_view> raised;

private:
    void centre();
    void close();

    Scheduler& scheduler_;
    std::shared_ptr<Clip> adverts_;
    std::shared_ptr<Node> shown_;
    Size area_;
    Connection answer_;
    Connections showing_;
};

} // namespace platform
