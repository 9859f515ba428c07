/*
 * Gathers the entries of all manifests, converts their sources in parallel and then writes the
 * results one by one in manifest order. The converted bytes wait in a map keyed by the address of
 * their element, which ties the parallel half to the sequential one. Every file goes through
 * write(), whose record of paths catches duplicates and afterwards tells which files of an earlier
 * run are obsolete.
 */
#include "packer/install/Installer.h"

#include "packer/install/Jobs.h"
#include "packer/install/ModuleWriter.h"
#include "packer/install/SceneOutputs.h"
#include "packer/source/Files.h"
#include "packer/source/Text.h"

#include <fmt/format.h>

namespace packer {
namespace {

constexpr const char* MANIFESTS = "install/*.xml";
constexpr const char* LIST_OF_WRITTEN = ".packed";

// The extension comes from the name to be installed, not from the source: a path "art/tree.png"
// gives "png" unless "format" says otherwise.
std::string formatOf(const Element& entry) {
    std::string format =
        entry.get("format", extensionOf(entry.require(entry.name == "file" ? "path" : "key")));
    if (format.empty()) {
        throw SourceError(entry.location, "a name without an extension needs \"format\"");
    }
    return format;
}

} // namespace

Installer::Installer(const Workshop& workshop, std::filesystem::path folder)
    : workshop_(workshop), folder_(std::move(folder)) {}

void Installer::run() {
    for (const std::string& manifest : workshop_.sources.match(MANIFESTS)) {
        for (Element& entry : workshop_.sources.assembled(manifest).children) {
            entries_.push_back(std::move(entry));
        }
    }
    // From here on `entries_` must not grow or move, since jobs and `converted_` hold the
    // addresses of its elements.
    convertAll();
    for (const Element& entry : entries_) {
        at(entry.location, [&] { install(entry); });
    }
    // Reached only if everything was installed; an error before this leaves the earlier files and
    // their list alone.
    removeLeftovers();
}

void Installer::convertAll() {
    std::vector<std::function<void()>> jobs;
    const auto plan = [&](const Element& entry) {
        // The map's slot is created here, on one thread. Each job then fills only its own string,
        // and a std::map keeps references valid while more slots are added.
        jobs.emplace_back([this, &entry, &bytes = converted_[&entry]] {
            bytes = convert({workshop_, entry, entry.require("source"), formatOf(entry)});
        });
    };
    for (const Element& entry : entries_) {
        if (entry.name == "file") {
            plan(entry);
        } else if (entry.name == "scenePacks") {
            // Put in front of the jobs planned so far, so that the scenes are begun early instead
            // of after the assets.
            jobs.insert(jobs.begin(), [this] { workshop_.scenes(); });
        }
        for (const Element& child : entry.children) {
            if (child.name == "asset") {
                plan(child);
            }
        }
    }
    // Returns when all jobs have ended and throws if one failed, so the installing below finds
    // every slot filled.
    runJobs(jobs, workshop_.threads);
}

void Installer::install(const Element& entry) {
    if (entry.name == "file") {
        write(entry.require("path"), converted_.at(&entry));
    } else if (entry.name == "module") {
        installModule(entry);
    } else if (entry.name == "scenePacks") {
        for (const NamedBytes& pack : scenePacks(entry, workshop_)) {
            write(pack.name, pack.bytes);
        }
    } else {
        throw common::Error(fmt::format("a manifest cannot hold <{}>", entry.name));
    }
}

void Installer::installModule(const Element& module) {
    Element::Attributes attributes = module.attributes;
    // "file" says where the module goes and is used below; the writer gets only the other
    // attributes.
    std::erase_if(attributes, [](const auto& attribute) { return attribute.first == "file"; });
    ModuleWriter writer(std::move(attributes));
    for (const Element& child : module.children) {
        at(child.location, [&] { addToModule(child, writer); });
    }
    write(module.require("file"), writer.archive());
}

void Installer::addToModule(const Element& child, ModuleWriter& writer) {
    if (child.name == "asset") {
        writer.addAsset(child.require("key"), formatOf(child), converted_.at(&child),
                        child.number("density", 1));
    } else if (child.name == "thumbnails") {
        addThumbnails(child, workshop_, writer);
    } else if (child.name == "display") {
        writer.addDisplay(child);
    } else {
        throw common::Error(fmt::format("a module cannot hold <{}>", child.name));
    }
}

void Installer::write(const std::string& path, const std::string& bytes) {
    // Refused before anything is written, so the second entry cannot replace the first one's file.
    if (!written_.insert(path).second) {
        throw common::Error(fmt::format("\"{}\" is installed twice", path));
    }
    writeFile(inside(folder_, path), bytes);
}

void Installer::removeLeftovers() const {
    // If the old list holds a.png and b.png and this run wrote a.png and c.png, b.png is removed.
    // Without a list there is nothing to compare.
    for (const std::string& path : words(readFile(folder_ / LIST_OF_WRITTEN).value_or(""), "\n")) {
        if (!written_.contains(path)) {
            std::filesystem::remove(inside(folder_, path));
        }
    }
    // Written after the removals: if one of them throws, the old list remains and the next run
    // tries again.
    writeFile(folder_ / LIST_OF_WRITTEN, fmt::format("{}\n", fmt::join(written_, "\n")));
}

} // namespace packer
