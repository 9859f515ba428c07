#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class FontCatalog;

/// The fonts that text can be drawn with: those registered here, then those installed.
///
/// "Cooper Black" is drawn with Vollkorn Black and "Arial" with Liberation Sans, as is any name that is not
/// known. Text fields share the catalog behind this object, so they may outlive it.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// Offers a TrueType or OpenType font under `name` and under its own family name, which is returned.
    /// Throws an error that begins with `name` if `bytes` are no font.
    std::string registerFont(const std::string& name, std::string_view bytes);
    /// Whether `name` is registered, is one of the two names above, or is installed.
    bool has(const std::string& name) const;

    /// How many paragraphs have been laid out with these fonts.
    long long layoutCount() const;

private:
    friend class TextField;

    std::shared_ptr<FontCatalog> catalog_;
};

} // namespace platform
