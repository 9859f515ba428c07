#pragma once

#include "packer/scene/Prop.h"

#include <map>

namespace packer {

class PropLine;
class Sources;

/// "props/catalogue.xml": every prop, by name.
class Catalogue {
public:
    explicit Catalogue(const Sources& sources);

    /// In the order of the sources.
    const std::vector<Prop>& props() const { return props_; }
    /// The picture of that look, or the plain one. An unknown name is an error that suggests similar ones.
    const Prop& get(const std::string& name, const std::string& look = "") const;

private:
    void addEmoji(PropLine& line, const std::string& theme);
    void addDrawn(Element source, const std::string& theme, const Element& paints);
    void add(Prop prop);

    std::vector<Prop> props_;
    /// By name and look.
    std::map<std::pair<std::string, std::string>, std::size_t> indices_;
};

} // namespace packer
