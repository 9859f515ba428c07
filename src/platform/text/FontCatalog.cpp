/*
 * Finds the face for a font name and turns text formats into Pango attributes. `context` builds
 * the Fontconfig configuration, the font map and the Pango context at first need, and the methods
 * that use them call it first. `faces_` holds the built-in names, the added fonts and the
 * installed ones found so far, while `deviceFaces_` holds what Fontconfig picks from the system's
 * fonts alone. `addAttributes` chooses between the two lookups by the format's source and falls
 * back on the default font, so every format gets a face.
 */
#include "platform/text/FontCatalog.h"

#include "common/Error.h"

#include <fmt/core.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

namespace {

// Has to remain a key of the map that the constructor fills: `faces_[DEFAULT_FONT]` is the last
// resort, and for a missing key it would insert a face without a family.
constexpr const char* DEFAULT_FONT = "Arial";
constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 1000;

using FontPattern = Handle<FcPattern, FcPatternDestroy>;

// The result points into `text` and is valid only as long as that is.
const FcChar8* toFontconfig(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// A pattern without a family is no face, while a missing weight or slant keeps its default.
// Fontconfig has its own scale of weights, so they are converted: its bold, 200, becomes 700.
// Oblique counts as italic. The family is copied, as `family` points into the pattern.
std::optional<FontCatalog::Face> faceOf(const FcPattern* pattern) {
    FcChar8* family = nullptr;
    if (pattern == nullptr || FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch) {
        return std::nullopt;
    }
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
    return FontCatalog::Face{reinterpret_cast<const char*>(family), FcWeightToOpenType(weight),
                             slant != FC_SLANT_ROMAN};
}

std::optional<FontCatalog::Face> faceIn(const std::string& path) {
    int count = 0;
    const FontPattern pattern(FcFreeTypeQuery(toFontconfig(path), 0, nullptr, &count));
    return faceOf(pattern.get());
}

} // namespace

// "lnum" is the OpenType feature for lining figures, which all stand at the height of capitals.
FontCatalog::FontCatalog()
    : faces_{{DEFAULT_FONT, {"Liberation Sans"}},
             {"Cooper Black", {"Vollkorn", PANGO_WEIGHT_HEAVY, false, "lnum"}}} {}

PangoContext* FontCatalog::context() {
    if (!context_) {
        configuration_.reset(FcInitLoadConfigAndFonts());
        // The cast below needs a map of the FreeType kind, and Cairo's default may be another one.
        fontMap_.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        // The map has to use the very configuration that `add` registers fonts in, or layouts
        // would not find them.
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_.get()), configuration_.get());
        context_.reset(pango_font_map_create_context(fontMap_.get()));

        // Without hinting or rounding, a text breaks and measures alike at every scale.
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), FALSE);
    }
    return context_.get();
}

std::string FontCatalog::add(const std::string& name, std::string_view bytes) {
    // The same bytes are registered once, however many names they are added under; a later call
    // only adds its name.
    const std::size_t hash = std::hash<std::string_view>()(bytes);
    if (!registeredByHash_.contains(hash)) {
        context();
        // Fontconfig reads only files. This one is never closed: Cairo remembers faces by their paths, and
        // would take a later font with the same number for this one.
        const int file = memfd_create("font", MFD_CLOEXEC);
        const std::string path = fmt::format("/proc/self/fd/{}", file);
        // A short write counts as a failure. If no file could be made, `file` is -1, the write
        // fails as well and the same error is thrown.
        const bool written = write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        const auto face = written ? faceIn(path) : std::nullopt;
        if (!face || !FcConfigAppFontAddFile(configuration_.get(), toFontconfig(path))) {
            close(file);
            throw common::Error(fmt::format("{}: not a font that can be read", name));
        }
        // Makes the map drop what it has cached, so that later layouts see the new font.
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_.get()));
        registeredByHash_[hash] = *face;
    }
    const Face& face = registeredByHash_[hash];
    // The latest font takes over `name`, but the family name stays with the face that already has
    // it.
    faces_[name] = face;
    faces_.emplace(face.family, face);
    return face.family;
}

std::optional<FontCatalog::Face> FontCatalog::find(const std::string& name) {
    if (const auto known = faces_.find(name); known != faces_.end()) {
        return known->second;
    }
    context();
    const FontPattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, toFontconfig(name));
    const Handle<FcObjectSet, FcObjectSetDestroy> nothing(FcObjectSetCreate());
    // Listing gives only fonts that really have this family, where matching would offer a
    // substitute for any name. Just the count matters, so no properties are asked for.
    const Handle<FcFontSet, FcFontSetDestroy> found(
        FcFontList(configuration_.get(), wanted.get(), nothing.get()));
    if (!found || found->nfont == 0) {
        return std::nullopt;
    }
    // Only hits are remembered; an unknown name is looked up again each time. The face has normal
    // weight, is upright and has no features.
    return faces_[name] = Face{name};
}

FontCatalog::Face FontCatalog::findDevice(const std::string& name) {
    if (const auto known = deviceFaces_.find(name); known != deviceFaces_.end()) {
        return known->second;
    }
    context();
    const FontPattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, toFontconfig(name));
    // Matching expects a pattern that has been through both steps: the configuration's aliases
    // first, then defaults for what is still unset.
    FcConfigSubstitute(configuration_.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    // Only the system's set: the fonts that the program has added live in the application's set.
    FcFontSet* system = FcConfigGetFonts(configuration_.get(), FcSetSystem);
    FcResult result = FcResultNoMatch;
    const FontPattern match(system == nullptr
                                ? nullptr
                                : FcFontSetMatch(configuration_.get(), &system, 1, wanted.get(), &result));
    // The fallback is remembered too, so each name is matched only once.
    return deviceFaces_[name] = faceOf(match.get()).value_or(faces_[DEFAULT_FONT]);
}

LayoutHandle FontCatalog::createLayout() {
    ++layoutCount_;
    return LayoutHandle(pango_layout_new(context()));
}

void FontCatalog::addAttributes(PangoAttrList* list, const TextFormat& format, unsigned begin, unsigned end) {
    const Face face = format.source == FontSource::Device ? findDevice(format.font)
                                                          : find(format.font).value_or(faces_[DEFAULT_FONT]);
    // The comparison is put this way round so that NaN, which is greater than nothing, ends up as
    // `MIN_SIZE`. A size of 5000 becomes 1000.
    const double size = format.size > MIN_SIZE ? std::min(format.size, MAX_SIZE) : MIN_SIZE;
    // Bold raises the weight to at least 700 and never lowers it: a face of 900 stays at 900.
    const int weight = format.bold ? std::max<int>(face.weight, PANGO_WEIGHT_BOLD) : face.weight;
    // Multiplying by 257 stretches 8 bits over the full 16: 255 becomes 65535, 128 becomes 32896
    // and 0 stays 0.
    const auto channel = [&format](int shift) {
        return static_cast<guint16>((format.color >> shift & 0xFF) * 257);
    };
    // The size is absolute, so no screen resolution scales it as it would points. The attributes
    // copy their strings, so `face` may end with this call.
    for (PangoAttribute* attribute : {
             pango_attr_family_new(face.family.c_str()),
             pango_attr_size_new_absolute(pango_units_from_double(size)),
             pango_attr_weight_new(static_cast<PangoWeight>(weight)),
             pango_attr_style_new(face.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL),
             pango_attr_font_features_new(face.features.c_str()),
             pango_attr_foreground_new(channel(16), channel(8), channel(0)),
             pango_attr_insert_hyphens_new(FALSE),
         }) {
        attribute->start_index = begin;
        attribute->end_index = end;
        // The list takes ownership of the attribute, so nothing is freed here.
        pango_attr_list_insert(list, attribute);
    }
}

} // namespace platform
