/*
 * Finds native libraries relative to the one that holds this code, and makes a module's program
 * from its library. createProgram checks the name, has findInstalledSymbol load the file from the
 * modules folder, and calls the function found there. A failure on the way is reported again with
 * the module's address.
 */
#include "platform/modules/ModuleLibrary.h"

#include "common/Error.h"
#include "platform/modules/Module.h"
#include "platform/modules/Program.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace platform {
namespace {

// Asks the dynamic linker which file this very function was loaded from, and keeps the path up to
// and including the last slash: "/opt/app/lib.so" gives "/opt/app/".
std::string libraryFolder() {
    Dl_info own{};
    dladdr(reinterpret_cast<void*>(&libraryFolder), &own);
    const std::string path = own.dli_fname;
    return path.substr(0, path.rfind('/') + 1);
}

// Without dots and slashes a name cannot lead out of the modules folder. The empty name passes,
// but RunningModule calls createProgram only for a name that is not empty.
bool isPlainName(const std::string& name) {
    return name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
           std::string::npos;
}

} // namespace

void* findInstalledSymbol(const std::string& fileName, const char* symbol) {
    // RTLD_NOW makes unresolved functions fail here and not in a later call. RTLD_LOCAL keeps the
    // libraries' symbols apart, which matters because each exports the same entry point.
    // RTLD_NODELETE keeps the addresses handed out valid.
    void* library = dlopen((libraryFolder() + fileName).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    void* address = library ? dlsym(library, symbol) : nullptr;
    if (!address) {
        throw common::Error(dlerror());
    }
    return address;
}

std::unique_ptr<Program> createProgram(const Module& module, Runtime& runtime) {
    const auto refusal = [&](std::string_view reason) {
        return common::Error(fmt::format("{}: the library \"{}\" is not part of this installation ({})",
                                         module.address(), module.library(), reason));
    };
    if (!isPlainName(module.library())) {
        throw refusal("not a plain name");
    }
    void* entry = nullptr;
    try {
        entry = findInstalledSymbol("modules/" + module.library() + ".so", "lamplighterCreateProgram");
    } catch (const common::Error& error) {
        throw refusal(error.what());
    }
    // Taking the type from the declaration in Program.h keeps the cast in step with the exported
    // signature.
    return std::unique_ptr<Program>(reinterpret_cast<decltype(&lamplighterCreateProgram)>(entry)(runtime));
}

} // namespace platform
