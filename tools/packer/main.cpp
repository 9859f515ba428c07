/*
 * Reads the command line and runs one of five commands on a shared set of sources, cache and
 * workshop. The workshop makes its scenes only when asked, so commands that do not need them avoid
 * that cost. Errors derived from std::exception end up in the handler of `main`, which prints the
 * message and returns 1.
 */
#include "packer/install/Installer.h"
#include "packer/review/ContactSheet.h"
#include "packer/review/Preview.h"
#include "packer/review/Usage.h"
#include "packer/scene/Catalogue.h"
#include "packer/scene/Plan.h"
#include "packer/source/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

// Everything in the try, since even declaring the options may throw.
int main(int argc, char** argv) try {
    using namespace packer;

    CLI::App app("Builds the modules, descriptors and pictures of an installation from their sources.");
    // Set before the subcommands are added, since they inherit it: shared options may then also
    // follow the command's name, as in "install out --jobs 4".
    app.require_subcommand(1)->fallthrough();
    std::string content = "content";
    std::string cacheFolder = "build/content-cache";
    unsigned threads = std::thread::hardware_concurrency();
    // The library keeps references to these variables and fills them during parsing, so their
    // values count only after that. For the two options with an environment variable, the command
    // line wins over the variable, and the variable over the default.
    app.add_option("--content", content, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--cache", cacheFolder, "Where results are kept")->envname("LAMPLIGHTER_CONTENT_CACHE");
    app.add_option("-j,--jobs", threads, "How many things are made at once")
        ->envname("LAMPLIGHTER_CONTENT_JOBS");

    // Several commands share these two, which works because exactly one command is accepted in a
    // run.
    std::string source;
    std::string target;
    CLI::App* install = app.add_subcommand("install", "Build all that the manifests list");
    install->add_option("folder", target, "The installation")->required();

    std::string density = "1";
    CLI::App* single = app.add_subcommand("convert", "Convert one source, to look at it or listen to it");
    single->add_option("source", source, "Its path in the content folder")->required();
    single->add_option("file", target, "The file to write")->required();
    single->add_option("--density", density, "A picture's pixels per unit");

    CLI::App* preview = app.add_subcommand("preview", "Paint one scene and say what is wrong with it");
    preview->add_option("scene", source, "Its name")->required();
    preview->add_option("stem", target, "Writes STEM.png and STEM-marked.png")->required();

    CLI::App* sheet = app.add_subcommand("props", "Draw a contact sheet of the catalogue's props");
    sheet->add_option("file", target, "The PNG file to write")->required();
    std::vector<std::string> themes;
    sheet->add_option("themes", themes, "The themes to show")->required();

    CLI::App* usage =
        app.add_subcommand("usage", "List the props by theme, and how often each is to be found");

    // Returns from `main` by itself when parsing ends the run, as it does for a wrong argument or
    // a request for help.
    CLI11_PARSE(app, argc, argv);

    const Sources sources(content);
    const Cache cache(cacheFolder);
    const Workshop workshop(sources, cache, threads);
    if (*install) {
        Installer(workshop, target).run();
    } else if (*preview) {
        // Both pictures and the report are written even when the scene is not fair; the exit
        // status then tells a calling script.
        const Preview made = previewScene(source, sources, cache, threads);
        writeFile(target + ".png", made.picture.png());
        writeFile(target + "-marked.png", made.marked.png());
        fmt::print("{}", made.report);
        return made.fair ? 0 : 1;
    } else if (*sheet) {
        writeFile(target, contactSheet(Catalogue(sources), themes, cache).png());
    } else if (*usage) {
        fmt::print("{}",
                   usageReport(Catalogue(sources), workshop.scenes(), Plan::read(sources).scenesPerName));
    } else {
        // Stands in for a manifest's entry, so that a single source takes the same path as an
        // installed one. The target's extension chooses the format.
        const Element entry{.name = "file", .attributes = {{"density", density}}};
        writeFile(target, convert({workshop, entry, source, extensionOf(target)}));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
