/*
 * Reads the options, lets a monkey play for the given game time and prints what it covered; an
 * exception from play() skips the summary and ends the program with a failure code.
 */
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) try {
    CLI::App commandLine("Uses Lamplighter at random, to find crashes, uncaught errors and dead ends.",
                         "lamplighter-monkey");
    std::string descriptor;
    std::string storage;
    std::uint64_t seed = 1;
    double minutes = 60;
    commandLine.add_option("DESCRIPTOR", descriptor, "The app's descriptor")->required()->type_name("");
    commandLine.add_option("--storage", storage, "A scratch folder")->required()->type_name("DIR");
    commandLine.add_option("--seed", seed, "The same seed on an empty folder gives the same run")
        ->type_name("N");
    commandLine.add_option("--minutes", minutes, "Of game time")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    monkey::Monkey monkey(descriptor, storage, seed);
    // play() takes milliseconds: the default of 60 minutes becomes 3,600,000. Zero or less plays
    // nothing and reports 0 actions.
    monkey.play(minutes * 60'000);
    fmt::print("{} actions on {} different screens, in {} starts\n", monkey.actions(), monkey.screensSeen(),
               monkey.starts());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // An error found in the app ends up here as well, so the exit code tells a script whether the
    // run got through.
    fmt::print(stderr, "lamplighter-monkey: {}\n", error.what());
    return EXIT_FAILURE;
}
