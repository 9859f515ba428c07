#pragma once

#include "common/Xml.h"
#include "platform/display/Container.h"
#include "platform/text/TextFormat.h"

namespace platform {
class Picture;
class Shape;
class TextField;
} // namespace platform

namespace game {

struct Services;

/// How an entry of the find list shows its item.
enum class EntryStyle {
    Blank, ///< Only the backing.
    Text,
    TextRandom, ///< A small word that is ticked off like a picture.
    Picture,
    Shape,  ///< A black silhouette.
    Random, ///< One of the three before it, drawn anew each time.
};

enum class Backing { Drawn, None };

/// One entry of the find list. The node is named "find:" followed by the name of its item.
class HiddenObjectDisplayItem : public platform::Container {
public:
    /// Shows nothing until it is drawn.
    HiddenObjectDisplayItem(Services& services, common::XmlElement element);

    common::XmlElement myData() const { return myData_; }
    /// The style that the entry was drawn in, which is never `Random`.
    EntryStyle itemStyle() const { return itemStyle_; }
    /// 0 for an entry without a word.
    double myTextWidth() const;

    /// Draws the entry in a cell. An item whose picture is missing shows its word, so that it can still be
    /// looked for.
    void formatItemDisplay(platform::TextFormat format, platform::Size cell, double margin, EntryStyle style,
                           Backing backing = Backing::Drawn);
    void markAsFound();

private:
    EntryStyle resolve(EntryStyle style) const;
    void drawWord(const platform::TextFormat& format, platform::Size box);
    void drawPicture(platform::Size box);
    void drawCheckMark(platform::Size box);
    std::shared_ptr<platform::Picture> addFitted(const platform::Bitmap& picture, platform::Size box);
    void strikeThrough();

    Services& services_;
    common::XmlElement myData_;
    std::string correctWord_;
    bool challenge_;
    std::shared_ptr<platform::Bitmap> picture_;
    EntryStyle itemStyle_ = EntryStyle::Blank;
    bool found_ = false;

    // What the last drawing made; each is null in a style that has no such thing.
    std::shared_ptr<platform::Container> baseLayer_;
    std::shared_ptr<platform::TextField> textField_;
    std::shared_ptr<platform::Picture> myBitmap_;
    std::shared_ptr<platform::Picture> checkBitmap_;
    std::shared_ptr<platform::Shape> overlay_;
};

} // namespace game
