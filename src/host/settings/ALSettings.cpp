#include "host/settings/ALSettings.h"

#include "common/Strings.h"

namespace host {

namespace {

std::string localName(std::string_view name) {
    return std::string(name.substr(name.find(':') + 1));
}

bool declaresNamespace(std::string_view attributeName) {
    return attributeName == "xmlns" || attributeName.starts_with("xmlns:");
}

class NamespaceStripper : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        node.set_name(localName(node.name()).c_str());
        for (auto attribute = node.first_attribute(); attribute;) {
            const auto next = attribute.next_attribute();
            if (declaresNamespace(attribute.name())) {
                node.remove_attribute(attribute);
            } else {
                attribute.set_name(localName(attribute.name()).c_str());
            }
            attribute = next;
        }
        return true;
    }
};

/// A text that a comment or a CDATA section interrupts comes in several pieces.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const auto piece : element.children()) {
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata) {
            text += piece.value();
        }
    }
    return std::string(common::trim(text));
}

} // namespace

void ALSettings::loadXML(pugi::xml_node descriptor) {
    const auto document = stripXMLNamespaces(descriptor);
    const auto application = document.document_element();
    applicationId_ = textOf(application.child("id"));
    renderMode_ = textOf(application.child("initialWindow").child("renderMode"));
    orientation_ = textOf(application.child("initialWindow").child("aspectRatio"));
    version_ = textOf(application.child("versionNumber"));
    for (const auto text : application.child("description").children("text")) {
        settings_[text.attribute("lang").value()] = textOf(text);
    }
}

std::optional<std::string> ALSettings::getSetting(std::string_view key) const {
    const auto found = settings_.find(key);
    return found == settings_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view name) const {
    for (const auto& item : getItems(key)) {
        if (item.name == name) {
            return item.value;
        }
    }
    return std::nullopt;
}

std::vector<SettingItem> ALSettings::getItems(std::string_view key) const {
    const auto setting = getSetting(key);
    return setting ? SettingItem::parseList(*setting, ';') : std::vector<SettingItem>();
}

bool ALSettings::has(std::string_view key) const {
    return settings_.contains(key);
}

bool ALSettings::is(std::string_view key, std::string_view value) const {
    return getSetting(key) == value;
}

pugi::xml_document ALSettings::stripXMLNamespaces(pugi::xml_node descriptor) {
    const auto isElement = [](pugi::xml_node node) { return node.type() == pugi::node_element; };
    pugi::xml_document copy;
    copy.append_copy(isElement(descriptor) ? descriptor : descriptor.find_child(isElement));
    NamespaceStripper stripper;
    copy.traverse(stripper);
    return copy;
}

} // namespace host
