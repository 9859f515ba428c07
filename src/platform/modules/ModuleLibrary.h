#pragma once

// The native libraries that are installed with the program: the only code that is ever loaded.

#include <memory>
#include <string>

namespace platform {

class Module;
class Program;
class Runtime;

/// The address of `symbol` in the library `fileName`, which lies in or below the folder of the platform's
/// own library. The library stays mapped for the rest of the run. Throws a `common::Error` with the reason.
void* findInstalledSymbol(const std::string& fileName, const char* symbol);

/// Makes the program of the library that `module` names. Throws a `common::Error` when that is no plain
/// name, or no module's library of the installation.
std::unique_ptr<Program> createProgram(const Module& module, Runtime& runtime);

} // namespace platform
