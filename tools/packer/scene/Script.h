#pragma once

#include "packer/scene/Placement.h"
#include "packer/source/Colour.h"

#include <set>
#include <variant>

namespace packer {

class Sources;

/// A stretch of the set's drawing that is painted in one go.
struct Piece {
    enum class Use { Paint, ShadowOnly, OwnPicture };

    std::string id;
    Use use = Use::Paint;
    /// How far it stands out from what is behind it, which gives it a shadow there.
    float lift = 0;
    /// It gets a drawn edge and a rounded form.
    bool isSolid = false;
    /// It shines by itself.
    bool isUnlit = false;
    Location location;
};

/// One of the story's people.
struct Character {
    std::string name;
    Element drawing;
    /// Where the feet are.
    double x = 0;
    double y = 0;
    double scale = 1;
    bool flipped = false;
    bool isUnlit = false;
    Location location;
};

/// The light of a scene, as far as numbers tell it.
struct Mood {
    /// What lights everything, before lamps add to it.
    Colour ambient;
    Colour shadow;
    /// Where the main light comes from, in degrees clockwise from above.
    double sun = 0;
    double vignette = 0;
};

/// A scene's source, read into the steps of painting it.
struct Script {
    static Script read(const std::string& file, const Sources& sources, const Catalogue& catalogue);

    Mood mood;
    /// The SVG documents that the pieces are parts of, and of the set's `light`, `shade` and `glow` elements.
    Element set;
    Element light;
    Element shade;
    Element glow;
    /// From the back to the front.
    std::vector<std::variant<Piece, Placement, Character>> steps;
    /// The look-alike groups of what the set shows.
    std::set<std::string> setGroups;
    /// All that the picture depends on, for hashing.
    std::string fingerprint;
    Location location;
};

} // namespace packer
