#pragma once

#include "packer/source/Element.h"
#include "packer/source/Scope.h"

namespace packer {

class Sources;

/// Works out the include, let, template, repeat and if elements and the expressions of one document.
/// docs/content.md describes them.
class Assembler {
public:
    explicit Assembler(const Sources& sources) : sources_(sources) {}

    Element assemble(const Element& root);

private:
    /// What a template was used with, beyond its parameters.
    struct Use {
        std::vector<Element> children;
        Element::Attributes others;
        bool othersTaken = false;
    };

    /// The surroundings of the element that is being worked out.
    struct Frame {
        Scope& scope;
        std::vector<Element>& output;
        Use* use = nullptr;
        int depth = 0;
    };

    void addChildren(const Element& parent, const Frame& frame);
    void add(const Element& element, const Frame& frame);
    void copy(const Element& element, const Frame& frame);
    void include(const Element& element, const Frame& frame);
    void repeat(const Element& element, const Frame& frame);
    void apply(const Element& definition, const Element& element, const Frame& frame);

    const Sources& sources_;
    std::map<std::string, const Element*> templates_;
};

} // namespace packer
