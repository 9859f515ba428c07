/*
 * Turns one tune of an ABC text into MIDI by running abc2midi as a separate program. toMidi writes
 * the text into the scratch folder, lets the program leave its messages and its MIDI file there as
 * well, and then judges the run by those two files. A message that names a place in the text
 * becomes a SourceError at that line of the source.
 */
#include "packer/sound/Notation.h"

#include "packer/source/Files.h"
#include "packer/source/Location.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace packer {
namespace {

/// Runs a program to its end, with what it prints going to `log`.
void run(std::vector<std::string> command, const std::filesystem::path& log) {
    // posix_spawnp wants writable strings and a null after the last, so these pointers lead into
    // `command`, which must stay unchanged until the call is over.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The exit code itself is not looked at, only that the program came to a normal end; toMidi
    // goes by the log and the MIDI file.
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        throw common::Error(fmt::format("cannot run {}", command[0]));
    }
}

/// Complaints read "Warning in line-char 12-4 : Bar 3 has 5 units instead of 6".
void refuseComplaints(const std::string& log, const std::string& fileName) {
    constexpr std::string_view PLACE = " in line-char ";
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (const auto place = line.find(PLACE); place != std::string::npos) {
            const Location location{std::make_shared<std::string>(fileName),
                                    std::atoi(line.c_str() + place + PLACE.size())};
            throw SourceError(location, line.substr(line.find(": ") + 2));
        }
    }
}

} // namespace

std::string Notation::toMidi(const std::string& tune, const std::filesystem::path& scratch) const {
    writeFile(scratch / "tune.abc", text);
    run({"abc2midi", scratch / "tune.abc", tune, "-o", scratch / "tune.mid"}, scratch / "log");
    // This comes before the look at the MIDI file, so that a complaint with a line number wins
    // over the vaguer error below.
    refuseComplaints(readFile(scratch / "log").value_or(""), fileName);
    const auto midi = readFile(scratch / "tune.mid");
    if (!midi) {
        throw common::Error(fmt::format("abc2midi made nothing of tune {} of {}", tune, fileName));
    }
    return *midi;
}

} // namespace packer
