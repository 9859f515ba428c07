#pragma once

#include "common/Xml.h"

#include <utility>

namespace game {

/// One of the two documents that drive the game, parsed once. What is absent is an empty element, whose
/// children and attributes are empty too.
class GameDocument {
public:
    explicit GameDocument(common::XmlDocument document) : document_(std::move(document)) {}

    /// The root element.
    common::XmlElement xml() const { return document_.root(); }
    common::XmlElement config() const { return xml().child("config"); }
    /// The first child of `config` with that name.
    common::XmlElement getConfig(const char* name) const { return config().child(name); }
    common::XmlElement presetGameVars() const { return xml().child("gameVars"); }

    /// Says where an element stands, for messages; a copy keeps the elements valid.
    const common::XmlDocument& document() const { return document_; }

    /// Puts another document in this one's place for every later reader.
    void replaceXML(common::XmlDocument document) { document_ = std::move(document); }

private:
    common::XmlDocument document_;
};

} // namespace game
