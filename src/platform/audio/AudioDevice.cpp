/*
 * Plays sounds through OpenAL. `AudioDevice` opens a `Context` at the first `play` and keeps it
 * even when opening failed, so there is one attempt and one log line. The context holds one
 * decoded buffer per living sound, and each `Source` is a voice that plays such a buffer. Voices
 * share ownership of the context and may therefore outlive the device. OpenAL calls act on the
 * process's current context, so `select` has to come before them.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/Sound.h"
#include "platform/loop/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

// Has to be variadic, as the handler type that ALSA calls is.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// On the way to finding that there is no device, the sound libraries write a dozen lines of what they
/// tried, and the one that the player needs is ours. What the player has set in the environment wins.
void quietenSoundLibraries() {
    // The last argument, 0, leaves a value that is already set untouched.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // ALSA is there only where the sound library was built to use it.
    using ErrorHandler =
        void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetErrorHandler = int (*)(ErrorHandler handler);
    // Looked up at run time so that the program does not have to link with ALSA; a null result
    // skips the step.
    if (const auto setHandler =
            reinterpret_cast<SetErrorHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaError);
    }
}

} // namespace

/// The open device, and the decoded samples of the sounds that it has played and that still exist.
class AudioDevice::Context {
public:
    explicit Context(Output output) {
        // Pairs of attribute and value, closed by 0. Mono and float make one rendered frame
        // exactly one `float`, which `render` relies on.
        constexpr std::array<ALCint, 7> LOOPBACK = {ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_MONO_SOFT,
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,
                                                    ALC_FREQUENCY,
                                                    LOOPBACK_RATE,
                                                    0};
        const bool loopback = output == Output::Loopback;
        quietenSoundLibraries();
        device_.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
        // When either the device or the context cannot be had, `context_` stays null and `isOpen`
        // tells the caller; nothing is thrown.
        if (device_) {
            context_.reset(alcCreateContext(device_.get(), loopback ? LOOPBACK.data() : nullptr));
        }
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        if (isOpen()) {
            // Buffers can be deleted only while their context is current, and the context must no
            // longer be current when the member's deleter destroys it.
            select();
            for (const auto& [sound, buffer] : buffers_) {
                alDeleteBuffers(1, &buffer);
            }
            alcMakeContextCurrent(nullptr);
        }
    }

    bool isOpen() const { return context_ != nullptr; }
    ALCdevice* device() const { return device_.get(); }

    /// OpenAL acts on the process's current context, and tests open several.
    void select() const { alcMakeContextCurrent(context_.get()); }

    // Returns the sound's buffer, decoding at the first use only. The caller has selected the
    // context. Each call first deletes the buffers of sounds that no longer exist, so memory is
    // reclaimed at the next new voice, not when a sound dies.
    ALuint bufferOf(const std::shared_ptr<const Sound>& sound) {
        std::erase_if(buffers_, [](const auto& entry) {
            const bool gone = entry.first.expired();
            if (gone) {
                alDeleteBuffers(1, &entry.second);
            }
            return gone;
        });
        const auto [entry, isNew] = buffers_.try_emplace(sound, 0);
        if (isNew) {
            const auto samples = sound->decode();
            alGenBuffers(1, &entry->second);
            // The size is in bytes: one second of stereo at 44,100 Hz is 88,200 samples, or
            // 176,400 bytes.
            alBufferData(entry->second, sound->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                         sound->sampleRate());
        }
        return entry->second;
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{nullptr, alcCloseDevice};
    // Declared after the device so that it is destroyed before it; a device with a context left
    // cannot be closed.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_{nullptr, alcDestroyContext};
    // Weak keys do not keep sounds alive. Ordering by owner stays valid after a sound has expired,
    // which ordering by pointer would not.
    std::map<std::weak_ptr<const Sound>, ALuint, std::owner_less<>> buffers_;
};

class AudioDevice::Source : public Voice {
public:
    Source(std::shared_ptr<Context> context, std::shared_ptr<const Sound> sound)
        : context_(std::move(context)), sound_(std::move(sound)) {
        context_->select();
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(context_->bufferOf(sound_)));
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // The source goes before its buffer can: OpenAL refuses to delete a buffer that a source still
    // uses. `sound_` is held until then, so `bufferOf` cannot take the sound for gone.
    ~Source() override {
        context_->select();
        alSourceStop(source_);
        alDeleteSources(1, &source_);
    }

    // Does not select the context itself; `play` calls `setGain` just before, which does. The
    // position comes in milliseconds and OpenAL wants seconds: 1500 becomes 1.5. It holds for the
    // first lap only, as looping returns to the beginning.
    void start(double position, Looping looping) const {
        alSourcei(source_, AL_LOOPING, looping == Looping::Yes ? AL_TRUE : AL_FALSE);
        alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(position / 1000));
        alSourcePlay(source_);
    }

    void setGain(double gain) override {
        context_->select();
        alSourcef(source_, AL_GAIN, static_cast<float>(gain));
    }

    void endLoop() override {
        context_->select();
        alSourcei(source_, AL_LOOPING, AL_FALSE);
    }

private:
    std::shared_ptr<Context> context_;
    std::shared_ptr<const Sound> sound_;
    ALuint source_ = 0;
};

AudioDevice::AudioDevice(Output output, const Log& log) : output_(output), log_(log) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice::Voice> AudioDevice::play(const std::shared_ptr<const Sound>& sound, double start,
                                                      Looping looping, double gain) {
    if (!context_ && output_ != Output::None) {
        context_ = std::make_shared<Context>(output_);
        if (!context_->isOpen()) {
            log_.error("There is no audio device; playing without sound.");
        }
    }
    if (!context_ || !context_->isOpen()) {
        return nullptr;
    }
    auto source = std::make_unique<Source>(context_, sound);
    // The gain is set before the start, so that no sample is heard at full volume.
    source->setGain(gain);
    source->start(start, looping);
    return source;
}

std::vector<float> AudioDevice::render(int frames) {
    // Starts as zeros, so the answer is silence of the full length when the output is not a
    // loopback or nothing has been played yet.
    std::vector<float> mix(frames);
    if (output_ == Output::Loopback && context_ && context_->isOpen()) {
        alcRenderSamplesSOFT(context_->device(), mix.data(), frames);
    }
    return mix;
}

} // namespace platform
