#pragma once

namespace platform {

/// Tells an emitter how many particles are due, so that they are born at an even rate.
class SteadyCounter {
public:
    explicit SteadyCounter(double perSecond) : perSecond_(perSecond) {}

    /// The births of the next `elapsed` milliseconds. What is left of a particle carries over.
    int count(double elapsed) {
        owed_ += perSecond_ * elapsed / 1000;
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        return due;
    }

private:
    double perSecond_;
    double owed_ = 0;
};

} // namespace platform
