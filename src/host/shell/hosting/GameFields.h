#pragma once

// What the host writes into a game's protocol class before the handshake. A class that is too old to have a
// field goes without it, and the logs say so.

#include <memory>

namespace platform {
class Object;
}

namespace host {

struct Hosting;

void writeIdentity(const platform::Object& apiClass, const Hosting& hosting,
                   std::shared_ptr<platform::Object> wrapperAPI);

/// Tells the game which of its buttons to show.
void writeButtonFlags(const platform::Object& apiClass, const Hosting& hosting);

} // namespace host
