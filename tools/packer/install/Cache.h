#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace packer {

/// Keeps costly results on disk under a hash of all that went into them. Several threads and several runs
/// may use one folder at once.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// What `make` gave for these `inputs` before, or else what it gives now.
    std::string get(std::initializer_list<std::string_view> inputs,
                    const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

/// Hashes of the packer's own code, by folder. As inputs they outdate results when their maker changes.
extern const std::string_view PICTURE_CODE;
extern const std::string_view SCENE_CODE;
extern const std::string_view SOUND_CODE;

} // namespace packer
