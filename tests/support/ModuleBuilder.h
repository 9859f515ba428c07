#pragma once

#include "platform/display/Color.h"
#include "platform/modules/ZipArchive.h"

namespace test {

/// Makes the bytes of a module file.
class ModuleBuilder {
public:
    /// `attributes` are those of the element `module`, as XML: `main="Preloader" library="game"`.
    explicit ModuleBuilder(std::string attributes = "") : attributes_(std::move(attributes)) {}

    ModuleBuilder& asset(std::string_view key, std::string bytes, double density = 1);
    /// The children of the element `display`, as XML.
    ModuleBuilder& display(std::string_view children);

    std::string bytes() const;

private:
    std::string attributes_;
    std::string children_;
    std::vector<platform::ZipEntry> files_;
};

/// A PNG of one colour.
std::string pngOf(int width, int height, platform::Color color);

/// A mono WAV file of a sine tone.
std::string toneOf(double milliseconds, double amplitude = 0.5, double frequency = 441);

} // namespace test
