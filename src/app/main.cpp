/*
 * Reads the command line, works out the descriptor and the storage folder where none is named, and
 * runs the application until its loop returns. Failures that arrive as standard exceptions end in
 * main, as one line on standard error and a failing exit code.
 */
#include "app/Application.h"
#include "common/Error.h"
#include "common/Url.h"
#include "platform/window/WindowSystem.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

namespace {

std::string defaultDescriptor() {
    // Goes up from the folder of the executable to its neighbour: /opt/game/bin/player leads to
    // /opt/game/app/player.xml.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "player.xml";
}

/// The app's own folder inside the user's data folder.
std::string defaultStorage(const std::string& applicationId) {
    // An id that is empty or all dots, such as "..", would name the data folder itself or one
    // above it. Encoding does not help there, as it keeps dots; a slash does become %2F.
    const bool named = applicationId.find_first_not_of('.') != std::string::npos;
    const std::string folder = named ? common::encodeComponent(applicationId) : "lamplighter";
    // A relative XDG_DATA_HOME is passed over, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::filesystem::path(data) / folder;
    }
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / folder;
    }
    throw common::Error("HOME is not set; name a folder for the saved progress with --storage");
}

void play(const std::string& descriptorPath, const std::string& storage) {
    const auto installation =
        app::Installation::open(descriptorPath.empty() ? defaultDescriptor() : descriptorPath);
    app::Application application(
        installation.descriptor,
        {.installationFolder = installation.folder,
         .storageFolder = storage.empty() ? defaultStorage(installation.descriptor.id()) : storage,
         .windows = platform::openDesktop(installation.mainWindow()),
         .seed = std::random_device()()});
    application.start();
    application.system().run();
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Lamplighter, a hidden-object game by Quillmarsh.", "lamplighter");
    std::string descriptor;
    std::string storage;
    commandLine.add_option("DESCRIPTOR", descriptor, "The app's descriptor (default: player.xml)")
        ->type_name("");
    commandLine.add_option("--storage", storage, "Where progress and downloads are kept")->type_name("DIR");
    // Returns from main by itself after --help or a wrong argument, so play() is not reached then.
    CLI11_PARSE(commandLine, argc, argv);

    play(descriptor, storage);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "lamplighter: " << error.what() << '\n';
    return EXIT_FAILURE;
}
