/*
 * Looks results up in a folder by a SHA-256 over their inputs, and makes and stores those that are
 * missing or damaged.
 */
#include "packer/install/Cache.h"

#include "packer/source/Files.h"

#include <glib.h>

#include <memory>

namespace packer {
namespace {

// SHA-256 has 32 bytes, written as two hexadecimal digits each.
constexpr std::size_t DIGEST_LENGTH = 64;

std::string digest(std::initializer_list<std::string_view> inputs) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                     g_checksum_free);
    for (const std::string_view input : inputs) {
        // The length in front keeps the borders between inputs: "ab", "c" is hashed as "2:ab1:c"
        // but "a", "bc" as "1:a2:bc".
        const std::string length = std::to_string(input.size()) + ":";
        for (const std::string_view part : {std::string_view(length), input}) {
            g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(part.data()), gssize(part.size()));
        }
    }
    return g_checksum_get_string(sum.get());
}

} // namespace

const std::string_view PICTURE_CODE = HASH_OF_picture;
const std::string_view SCENE_CODE = HASH_OF_scene;
const std::string_view SOUND_CODE = HASH_OF_sound;

std::string Cache::get(std::initializer_list<std::string_view> inputs,
                       const std::function<std::string()>& make) const {
    // An entry begins with the digest of the rest, so that a damaged one is made again and never shipped.
    const std::filesystem::path path = folder_ / digest(inputs);
    // The size is checked first because substr throws beyond the end. An entry of exactly 64
    // characters holds an empty result.
    if (const auto entry = readFile(path); entry && entry->size() >= DIGEST_LENGTH) {
        std::string kept = entry->substr(DIGEST_LENGTH);
        if (entry->starts_with(digest({kept}))) {
            return kept;
        }
    }
    // Nothing is locked, so threads that miss the same entry each run `make`. If it throws,
    // nothing is stored.
    std::string made = make();
    writeFile(path, digest({made}) + made);
    return made;
}

} // namespace packer
