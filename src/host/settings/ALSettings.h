#pragma once

#include "host/settings/SettingItem.h"

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The settings of one build of the app: short texts that its descriptor holds under three-letter keys.
class ALSettings {
public:
    /// Reads the settings from the descriptor, given as a document or as its root element.
    void loadXML(pugi::xml_node descriptor);

    std::optional<std::string> getSetting(std::string_view key) const;
    /// For a setting written as "name,value;name,value": the value of the first item called `name`.
    std::optional<std::string> getSubSetting(std::string_view key, std::string_view name) const;
    /// All the items of such a setting; none when it is absent.
    std::vector<SettingItem> getItems(std::string_view key) const;

    bool has(std::string_view key) const;
    /// Whether the setting is exactly `value`.
    bool is(std::string_view key, std::string_view value) const;

    const std::string& applicationId() const { return applicationId_; }
    const std::string& renderMode() const { return renderMode_; }
    const std::string& orientation() const { return orientation_; }
    const std::string& version() const { return version_; }

    /// A copy in which elements and attributes go by their local names.
    static pugi::xml_document stripXMLNamespaces(pugi::xml_node descriptor);

private:
    std::map<std::string, std::string, std::less<>> settings_;
    std::string applicationId_;
    std::string renderMode_;
    std::string orientation_;
    std::string version_;
};

} // namespace host
