/*
 * Parses the command line, builds one driver from it and feeds that driver standard input line by
 * line until the input ends, printing each answer as JSON.
 */
#include "driver/Driver.h"
#include "platform/modules/Json.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    CLI::App commandLine("Runs Lamplighter without a window: one command a line in, one line of JSON out.",
                         "lamplighter-driver");
    std::string descriptor;
    std::string storage;
    std::uint64_t seed = 1;
    commandLine.add_option("DESCRIPTOR", descriptor, "The app's descriptor")->required()->type_name("");
    commandLine.add_option("--storage", storage, "Where progress and downloads are kept")
        ->required()
        ->type_name("DIR");
    commandLine.add_option("--seed", seed, "The same seed gives the same run")->type_name("N");
    CLI11_PARSE(commandLine, argc, argv);

    driver::Driver driver(descriptor, storage, seed);
    for (std::string line; std::getline(std::cin, line);) {
        // The flush in std::endl matters when another program drives this one through a pipe: it
        // can read this answer before it sends its next command.
        std::cout << platform::toJson(driver.execute(line)) << std::endl;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "lamplighter-driver: " << error.what() << '\n';
    return EXIT_FAILURE;
}
