#pragma once

#include "platform/Handle.h"
#include "platform/text/TextFormat.h"

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <map>
#include <optional>

namespace platform {

using LayoutHandle = Handle<PangoLayout, g_object_unref>;

/// Knows which face each font name stands for, and makes the layouts that use them. The installed fonts are
/// not looked at before they are needed.
class FontCatalog {
public:
    struct Face {
        std::string family;
        int weight = PANGO_WEIGHT_NORMAL;
        bool italic = false;
        std::string features;
    };

    FontCatalog();

    std::string add(const std::string& name, std::string_view bytes);
    std::optional<Face> find(const std::string& name);
    /// The installed face that fontconfig gives for `name`, whatever has been registered under it.
    Face findDevice(const std::string& name);

    LayoutHandle createLayout();
    /// Gives the bytes from `begin` to `end` the look of `format`.
    void addAttributes(PangoAttrList* list, const TextFormat& format, unsigned begin, unsigned end);

    long long layoutCount() const { return layoutCount_; }

private:
    PangoContext* context();

    Handle<FcConfig, FcConfigDestroy> configuration_;
    Handle<PangoFontMap, g_object_unref> fontMap_;
    Handle<PangoContext, g_object_unref> context_;
    std::map<std::string, Face> faces_;
    std::map<std::string, Face> deviceFaces_;
    std::map<std::size_t, Face> registeredByHash_;
    long long layoutCount_ = 0;
};

} // namespace platform
