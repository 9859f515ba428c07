/*
 * Owns the services that exist once per app and turns the loop. `run` drives it in real time:
 * draw, sleep until something is due, poll the network, run what is due. `advance` and `settle`
 * drive a stepped clock instead, without drawing. The loops stop once `exit` has set `exited_`.
 */
#include "platform/System.h"

#include "platform/window/WindowSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

// One sleep cannot wait for the window and for the network, so it is kept short while requests are open.
constexpr int NETWORK_POLL_INTERVAL = 4;

} // namespace

System::System(Descriptor descriptor, Surroundings surroundings)
    : descriptor_(std::move(descriptor)),
      clock_(surroundings.clock),
      loop_(clock_),
      random_(surroundings.seed),
      installation_(surroundings.installationFolder),
      files_(surroundings.storageFolder + "/files"),
      records_(surroundings.storageFolder + "/records", log_),
      audio_(surroundings.audio, log_),
      standIns_(log_),
      windows_(std::move(surroundings.windows)) {
    installExtensions();
    connections_ += loop_.frame.connect([this] { windows_->advanceFrame(loop_.now()); });
    connections_ += windows_->closeRequested.connect([this] { exit(); });
    connections_ += scope_->uncaughtError.connect([this](const UncaughtError& error) {
        log_.error(fmt::format("Uncaught error in the loop: {}", error.message));
        uncaughtError.emit(error);
    });
}

System::~System() {
    // Unloaded modules still hold on to the services below.
    loop_.endTurn();
}

void System::run() {
    // Each step reports what escapes it, so that one bad turn does not end the app.
    while (!exited_) {
        scope_->run([this] { windows_->present(); });
        // An overdue timer gives a sleep of 0. With the next timer 50 ms away and a request open,
        // the sleep is cut from 50 to 4.
        double sleep = std::max(loop_.nextDue() - loop_.now(), 0.0);
        if (transport_.busy()) {
            sleep = std::min<double>(sleep, NETWORK_POLL_INTERVAL);
        }
        scope_->run([this, sleep] { windows_->waitForEvents(sleep); });
        // Handling input may have called `exit`; nothing more is to run after that.
        if (!exited_) {
            scope_->run([this] { transport_.poll(); });
            scope_->run([this] { loop_.runDue(); });
        }
    }
}

// Steps the clock from one due time to the next, so each timer sees its own time. With timers at
// 30 and 80, `advance(100)` from 0 stops at 30, 80 and 100.
void System::advance(double milliseconds) {
    const double end = loop_.now() + milliseconds;
    loop_.endTurn();
    while (!exited_) {
        clock_.stepTo(std::min(loop_.nextDue(), end));
        scope_->run([this] { loop_.runDue(); });
        // Work run at `end` may have scheduled more for that same moment, so the loop goes on
        // until nothing is due by then.
        if (loop_.now() >= end && loop_.nextDue() > end) {
            break;
        }
    }
}

bool System::settle(double limit) {
    const Clock realTime(Clock::Kind::Real);
    advance(0);
    while (transport_.busy() && !exited_) {
        if (realTime.now() > limit) {
            return false;
        }
        transport_.wait(NETWORK_POLL_INTERVAL);
        scope_->run([this] { transport_.poll(); });
        // Delivered results may start new requests, which the loop condition then sees.
        advance(0);
    }
    return true;
}

void System::exit() {
    if (!exited_) {
        // Set before the signal, so that a handler that calls `exit` again does not emit it twice.
        exited_ = true;
        exiting.emit();
    }
}

void System::installExtensions() {
    for (const common::XmlElement extension : descriptor_.root().child("extensions").children("extension")) {
        // An extension that names no script is installed with an empty object.
        const std::string script = common::attribute(extension, "script");
        standIns_.install(common::attribute(extension, "id"),
                          script.empty() ? "{}" : installation_.read(script), script);
    }
}

} // namespace platform
