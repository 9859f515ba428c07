#pragma once

#include "platform/loop/Scope.h"

#include <memory>
#include <string_view>

namespace platform {

class Container;
class Module;
class Object;
class Runtime;

/// A module brought to life, on a runtime of its own: its library's program, or else its display tree.
///
/// Destroying it unloads it, also from inside the module's own call: the main object leaves its parent, its
/// sounds stop and none of its handlers runs again, and the program is destroyed when the turn ends.
class RunningModule {
public:
    /// Throws a `common::Error` when the module names a library that is not installed, or its program
    /// cannot be made.
    RunningModule(Runtime& loadedBy, std::shared_ptr<const Module> module);
    RunningModule(const RunningModule&) = delete;
    RunningModule& operator=(const RunningModule&) = delete;
    ~RunningModule();

    const Module& module() const;
    const std::shared_ptr<Container>& mainObject() const;
    /// The class of that qualified name, or null.
    std::shared_ptr<Object> findClass(std::string_view qualifiedName) const;

    /// Where the module's uncaught errors are reported. They reach the error log whoever listens.
    Scope& scope() const;

private:
    struct Parts;
    std::shared_ptr<Parts> parts_;
};

} // namespace platform
