#pragma once

#include "platform/audio/Mixer.h"
#include "platform/extensions/Extensions.h"
#include "platform/loop/Log.h"
#include "platform/loop/Random.h"
#include "platform/loop/Scheduler.h"
#include "platform/modules/Loader.h"
#include "platform/net/Http.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <string>

namespace platform {

class Descriptor;
class Files;
class Fonts;
class Module;
class Records;
class Stage;
class System;
class WindowSystem;

/// All that one module is given of the world. The host has one, and so has each module that it runs; their
/// timers, tweens, sounds and requests are their own, and the rest is shared.
class Runtime {
public:
    /// `module` is null for the host, which is built into the program.
    Runtime(System& system, std::shared_ptr<const Module> module);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Mixer& mixer() { return mixer_; }
    Http& http() { return http_; }
    Loader& loader() { return loader_; }
    Extensions& extensions() { return extensions_; }

    /// The module that runs on this runtime, with its embedded assets; null for the host.
    const std::shared_ptr<const Module>& module() const { return module_; }
    /// The address of the module that owns the stage.
    std::string topLevelAddress() const;

    const Descriptor& descriptor() const;
    const Log& log() const;
    Random& random() const;
    Fonts& fonts() const;
    const Records& records() const;
    /// The app's storage: downloads and other files that it writes.
    const Files& files() const;
    const Files& installation() const;

    /// The main window's stage. Listen to its signals through `scheduler().listen`.
    Stage& stage() const;
    /// Windows, the life cycle, the idle mode and the link opener.
    WindowSystem& windows() const;

    /// Ends the app once the handler that is running has returned.
    void exit();
    /// The last chance to tidy up. Listen through `scheduler().listen`.
    Signal<>& exiting() const;

    System& system() const { return system_; }

private:
    System& system_;
    std::shared_ptr<const Module> module_;
    Scheduler scheduler_;
    Tweens tweens_;
    Mixer mixer_;
    Http http_;
    Loader loader_;
    Extensions extensions_;
    Connection errorLog_;
};

} // namespace platform
