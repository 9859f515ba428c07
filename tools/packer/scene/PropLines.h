#pragma once

#include "packer/source/Element.h"

#include <map>
#include <optional>

namespace packer {

/// One line of a list of props, such as "Ice Cube* 120 430 flip turn=10": a name of capitalised words, an
/// optional star, numbers, and options with or without a value.
class PropLine {
public:
    /// The lines of the element's text, which line breaks or ";" separate.
    static std::vector<PropLine> readAll(const Element& list);

    std::string name;
    bool starred = false;
    std::vector<double> numbers;
    Location location;

    /// Each option can be taken once. One that is given without a value gives an empty text.
    std::optional<std::string> take(const std::string& option);
    double takeNumber(const std::string& option, double fallback);
    /// Refuses the options that nobody took.
    void finish() const;

private:
    std::map<std::string, std::string> options_;
};

} // namespace packer
