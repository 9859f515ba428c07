#pragma once

#include <memory>
#include <vector>

namespace platform {

class Log;
class Sound;

/// Where the sounds of all modules are mixed. It opens when the first sound plays; on a machine without a
/// sound card that fails with one line in the log, and all stays silent.
class AudioDevice {
public:
    enum class Output {
        Speakers,
        Loopback, ///< Mixes only when `render` asks, for tests.
        None,
    };

    /// One sound on its way out. It falls silent when destroyed.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void setGain(double gain) = 0;
        /// Lets a looping sound end with the lap that it is in.
        virtual void endLoop() = 0;
    };

    enum class Looping { No, Yes };

    static constexpr int LOOPBACK_RATE = 44'100;

    AudioDevice(Output output, const Log& log);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Null when there is nothing to play it on.
    std::unique_ptr<Voice> play(const std::shared_ptr<const Sound>& sound, double start, Looping looping,
                                double gain);

    /// The next `frames` of a loopback device's mix, in mono, from -1 to 1.
    std::vector<float> render(int frames);

private:
    class Context;
    class Source;

    Output output_;
    const Log& log_;
    std::shared_ptr<Context> context_;
};

} // namespace platform
