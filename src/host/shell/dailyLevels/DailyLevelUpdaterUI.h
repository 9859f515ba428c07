#pragma once

#include "platform/display/Container.h"

namespace platform {
class Runtime;
class Shape;
} // namespace platform

namespace host {

/// The screen that covers the stage during a daily level update: a progress bar and a skip button.
class DailyLevelUpdaterUI : public platform::Container {
public:
    explicit DailyLevelUpdaterUI(platform::Runtime& runtime);

    /// From 0 to 1; beyond that the bar outgrows its frame.
    void setProgress(double progress);
    /// Empties the screen and takes it off the stage.
    void destroy();

    platform::Signal<> skipped;

private:
    void addPicture(platform::Runtime& runtime, platform::Container& parent, const char* file);

    std::shared_ptr<platform::Shape> bar_;
    platform::Connections connections_;
};

} // namespace host
