#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Bitmap;
class Clip;
class Fonts;
class Sound;

/// One file of a module, or one download, kept encoded until it is asked for. Copies share the bytes.
class Asset {
public:
    /// Follows from the file's first bytes. A clip is a module inside a module.
    enum class Kind { Picture, Sound, Font, Clip, Document };

    /// `fileName` is for messages. A picture of `density` 2 has two pixels to each unit of its size.
    Asset(std::string fileName, std::string bytes, double density = 1);

    Kind kind() const;
    const std::string& fileName() const;
    const std::string& bytes() const;
    /// Of a picture: its pixels to a unit.
    double density() const;
    /// The bytes as UTF-8, without a byte-order mark.
    std::string_view text() const;

    // Each call makes a fresh one. They throw a `common::Error` that names the file when it is damaged or
    // of another kind.
    std::shared_ptr<Bitmap> createBitmap() const;
    std::shared_ptr<Sound> createSound() const;
    std::shared_ptr<Clip> createClip(Fonts& fonts) const;

private:
    struct File;
    std::shared_ptr<const File> file_;
};

} // namespace platform
