#pragma once

#include "platform/loop/Connection.h"
#include "platform/loop/Reply.h"

#include <memory>
#include <string>

namespace platform {

class Bitmap;
class Files;
class Http;
class Module;
class Scheduler;

/// Loads what an address names, and answers from the loop. An address is one of
/// - "http://..." or "https://...",
/// - "app-storage:/name", a file of the app's storage,
/// - "name" or "app:/name", a file of the installation.
///
/// No local address reaches outside its folder.
class Loader {
public:
    Loader(Scheduler& scheduler, Http& http, const Files& installation, const Files& storage);

    Connection loadBytes(const std::string& address, Reply<std::string> reply);
    Connection loadPicture(const std::string& address, Reply<std::shared_ptr<Bitmap>> reply);
    Connection loadModule(const std::string& address, Reply<std::shared_ptr<const Module>> reply);

private:
    std::string readLocal(const std::string& address) const;

    Scheduler& scheduler_;
    Http& http_;
    const Files& installation_;
    const Files& storage_;
};

} // namespace platform
