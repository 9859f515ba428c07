#pragma once

#include "host/stores/SimpleURL.h"

namespace host {

/// Opens links outside the app, in the way of one store.
class IURLHandler {
public:
    virtual ~IURLHandler() = default;

    /// A link that cannot be opened is dropped in silence.
    virtual void handleURL(const SimpleURL& link) = 0;
    /// Whether the link is of the store's own protocol, which its app opens in place of the system.
    virtual bool isStoreLink(const SimpleURL& /*link*/) const { return false; }
};

} // namespace host
