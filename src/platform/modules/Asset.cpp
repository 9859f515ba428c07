/*
 * Keeps a file's encoded bytes and decodes them anew on each request. kind() looks at the content
 * first and mostly falls back on the name, but the create methods do not ask it: they hand the
 * bytes to the decoder that the caller chose.
 */
#include "platform/modules/Asset.h"

#include "common/Strings.h"
#include "platform/audio/Sound.h"
#include "platform/display/PictureCodec.h"
#include "platform/modules/Module.h"

#include <array>

namespace platform {
namespace {

using namespace std::string_view_literals;

struct Signature {
    std::string_view start;
    Asset::Kind kind;
};

// The entry that begins with a zero byte needs its sv suffix: from a plain literal the view would
// be empty, and every file starts with an empty text.
constexpr std::array<Signature, 12> SIGNATURES = {{
    {"ID3", Asset::Kind::Sound},
    {"\xFF\xFB", Asset::Kind::Sound},
    {"\xFF\xFA", Asset::Kind::Sound},
    {"\xFF\xF3", Asset::Kind::Sound},
    {"\xFF\xF2", Asset::Kind::Sound},
    {"\xFF\xE3", Asset::Kind::Sound},
    {"OggS", Asset::Kind::Sound},
    {"fLaC", Asset::Kind::Sound},
    {"RIFF", Asset::Kind::Sound},
    {"\0\1\0\0"sv, Asset::Kind::Font},
    {"OTTO", Asset::Kind::Font},
    {"PK\3\4", Asset::Kind::Clip},
}};

} // namespace

// Constant once it is made, which lets copies of an asset share it.
struct Asset::File {
    std::string name;
    std::string bytes;
    double density;
};

Asset::Asset(std::string fileName, std::string bytes, double density)
    : file_(std::make_shared<File>(File{std::move(fileName), std::move(bytes), density})) {}

Asset::Kind Asset::kind() const {
    // Going by the name as well, a damaged picture is reported when it is used, and not taken for a document.
    if (looksLikePicture(bytes()) || fileName().ends_with(".png") || fileName().ends_with(".jpg")) {
        return Kind::Picture;
    }
    for (const auto& [start, kind] : SIGNATURES) {
        if (bytes().starts_with(start)) {
            return kind;
        }
    }
    // A signature wins over this name, so a song.mp3 that starts with "OTTO" is a font.
    return fileName().ends_with(".mp3") ? Kind::Sound : Kind::Document;
}

const std::string& Asset::fileName() const {
    return file_->name;
}

const std::string& Asset::bytes() const {
    return file_->bytes;
}

// The view points into the shared bytes and must not outlive the last copy of the asset.
std::string_view Asset::text() const {
    return common::withoutByteOrderMark(bytes());
}

double Asset::density() const {
    return file_->density;
}

std::shared_ptr<Bitmap> Asset::createBitmap() const {
    return decodePicture(bytes(), fileName(), file_->density);
}

std::shared_ptr<Sound> Asset::createSound() const {
    return std::make_shared<Sound>(bytes(), fileName());
}

// Reads the nested module on each call and keeps only the clip made from it.
std::shared_ptr<Clip> Asset::createClip(Fonts& fonts) const {
    return Module::read(bytes(), fileName())->createDisplay(fonts);
}

} // namespace platform
