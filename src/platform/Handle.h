#pragma once

#include <memory>

namespace platform {

/// Gives an object of a C library back to it.
template <auto RELEASE>
struct Releaser {
    template <typename Object>
    void operator()(Object* object) const {
        RELEASE(object);
    }
};

/// Owns an object of a C library: `Handle<cairo_t, cairo_destroy>`.
template <typename Object, auto RELEASE>
using Handle = std::unique_ptr<Object, Releaser<RELEASE>>;

} // namespace platform
