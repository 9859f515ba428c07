/*
 * Plays a MIDI file through FluidSynth into memory, faster than it would sound. perform sets up
 * settings, synthesizer and player in that order, pulls blocks of samples for as long as the
 * player runs, and then adds a fixed tail for notes still ringing. The length of the written music
 * is worked out from ticks and tempo, since the samples only end on a block's edge.
 */
#include "packer/sound/Synthesizer.h"

#include "common/Error.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace packer {
namespace {

constexpr const char* SOUND_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// A tenth of a second, 4410 frames; the 40 blocks of the tail therefore last 4 seconds.
constexpr int BLOCK_FRAMES = Recording::SAMPLE_RATE / 10;
constexpr int TAIL_BLOCKS = 40;
/// Where a MIDI file's header tells its ticks per beat.
constexpr std::size_t DIVISION_OFFSET = 12;

// Ties a library object to the function that frees it, and refuses null. Objects made later are
// freed first, so in perform the player goes before the synthesizer and the synthesizer before its
// settings.
template <typename Handle>
auto owned(Handle* handle, void (*release)(Handle*)) {
    if (!handle) {
        throw common::Error("cannot start the synthesizer");
    }
    return std::unique_ptr<Handle, void (*)(Handle*)>(handle, release);
}

bool warmUp() {
    const auto settings = owned(new_fluid_settings(), delete_fluid_settings);
    return owned(new_fluid_synth(settings.get()), delete_fluid_synth) != nullptr;
}

void configure(fluid_settings_t* settings) {
    // These must be in place before the synthesizer is made from the settings.
    fluid_settings_setnum(settings, "synth.sample-rate", Recording::SAMPLE_RATE);
    // Unpacking the whole bank takes far longer than playing a tune.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.6);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    // The player's time moves on with the samples that are rendered, not with the clock; without
    // this the loop in perform would depend on how fast the machine is.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "player.reset-synth", 0);
}

void playBlock(fluid_synth_t* synth, std::vector<float>& samples) {
    const std::size_t start = samples.size();
    samples.resize(start + BLOCK_FRAMES * Recording::CHANNELS);
    // Left and right go to the same buffer, one starting at place 0 and the other at 1, each in
    // steps of 2. The address is taken after the resize, which may move the buffer.
    if (fluid_synth_write_float(synth, BLOCK_FRAMES, &samples[start], 0, 2, &samples[start], 1, 2) !=
        FLUID_OK) {
        throw common::Error("the synthesizer failed");
    }
}

int ticksPerBeat(const std::string& midi) {
    // The high byte comes first: 0x01 and 0xE0 make 480. Without the casts a byte from 0x80 up
    // could turn negative and spoil the other bits. A file too short for its header makes `at`
    // throw.
    return static_cast<unsigned char>(midi.at(DIVISION_OFFSET)) << 8 |
           static_cast<unsigned char>(midi.at(DIVISION_OFFSET + 1));
}

} // namespace

Performance perform(const std::string& midi) {
    // A second thread would not wait for the first synthesizer to finish with the library's tables.
    [[maybe_unused]] static const bool LIBRARY_READY = warmUp();
    const auto settings = owned(new_fluid_settings(), delete_fluid_settings);
    configure(settings.get());
    const auto synth = owned(new_fluid_synth(settings.get()), delete_fluid_synth);
    // No channel starts on the piano, which alone takes over a second to unpack.
    if (fluid_synth_sfload(synth.get(), SOUND_BANK, 0) == FLUID_FAILED) {
        throw common::Error(fmt::format("cannot load the sound bank {}", SOUND_BANK));
    }
    const auto player = owned(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    std::vector<float> samples;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        playBlock(synth.get(), samples);
    }
    // Rounding drops small overhangs: 7690 ticks at 480 per beat are 16.02, so 16 beats. At 500000
    // microseconds each that is 8 seconds, or 352800 frames. The tempo is asked for after playing,
    // once the piece has set it.
    const double beats = std::round(double(fluid_player_get_total_ticks(player.get())) / ticksPerBeat(midi));
    const double seconds = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    for (int block = 0; block < TAIL_BLOCKS; ++block) {
        playBlock(synth.get(), samples);
    }
    return {Recording(std::move(samples)), std::size_t(std::lround(seconds * Recording::SAMPLE_RATE))};
}

} // namespace packer
