/*
 * Hands its calls to one shared `FontCatalog`, which lives on for as long as anyone else holds a
 * share in it.
 */
#include "platform/text/Fonts.h"

#include "platform/text/FontCatalog.h"

namespace platform {

Fonts::Fonts() : catalog_(std::make_shared<FontCatalog>()) {}

Fonts::~Fonts() = default;

std::string Fonts::registerFont(const std::string& name, std::string_view bytes) {
    return catalog_->add(name, bytes);
}

bool Fonts::has(const std::string& name) const {
    // Despite the `const`, looking may load the installed fonts and add to the catalog.
    return catalog_->find(name).has_value();
}

long long Fonts::layoutCount() const {
    return catalog_->layoutCount();
}

} // namespace platform
