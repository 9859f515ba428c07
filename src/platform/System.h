#pragma once

#include "platform/Descriptor.h"
#include "platform/audio/AudioDevice.h"
#include "platform/extensions/StandIns.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Log.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Random.h"
#include "platform/loop/Scope.h"
#include "platform/net/HttpTransport.h"
#include "platform/storage/Records.h"
#include "platform/text/Fonts.h"

#include <memory>
#include <string>

namespace platform {

class WindowSystem;

/// Time, chance and the outside, as whoever starts the app chooses them.
struct Surroundings {
    std::string installationFolder;
    std::string storageFolder;
    std::unique_ptr<WindowSystem> windows;
    Clock::Kind clock = Clock::Kind::Real;
    AudioDevice::Output audio = AudioDevice::Output::Speakers;
    std::uint64_t seed = 0;
};

/// What exists once in a running app, and the turning of its loop. Modules see it through their `Runtime`.
class System {
public:
    /// Throws a `common::Error` when the script of an extension that the descriptor lists cannot be read.
    System(Descriptor descriptor, Surroundings surroundings);
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    ~System();

    /// On a real clock: handles input, time and the network, sleeping in between, until the app exits.
    void run();
    /// On a stepped clock: runs the frames and timers of the next `milliseconds`. It draws nothing.
    void advance(double milliseconds);
    /// On a stepped clock: waits in real time until no request is under way and delivers the results. False
    /// when `limit` milliseconds were not enough.
    bool settle(double limit);

    void exit();
    bool exited() const { return exited_; }

    const Descriptor& descriptor() const { return descriptor_; }
    Log& log() { return log_; }
    Loop& loop() { return loop_; }
    Random& random() { return random_; }
    const Files& installation() const { return installation_; }
    const Files& files() const { return files_; }
    const Records& records() const { return records_; }
    Fonts& fonts() { return fonts_; }
    AudioDevice& audio() { return audio_; }
    HttpTransport& transport() { return transport_; }
    StandIns& standIns() { return standIns_; }
    WindowSystem& windows() const { return *windows_; }

    /// The uncaught errors of every module.
    Signal<const UncaughtError&> uncaughtError;
    /// Emitted once, when the app has been told to end and everything in it is still there.
    Signal<> exiting;

private:
    void installExtensions();

    Descriptor descriptor_;
    Log log_;
    Clock clock_;
    Loop loop_;
    Random random_;
    Files installation_;
    Files files_;
    Records records_;
    Fonts fonts_;
    AudioDevice audio_;
    HttpTransport transport_;
    StandIns standIns_;
    std::unique_ptr<WindowSystem> windows_;
    /// Around what the loop does outside any module: drawing, input, and the timers that it runs itself.
    std::shared_ptr<Scope> scope_ = std::make_shared<Scope>();
    Connections connections_;
    bool exited_ = false;
};

} // namespace platform
