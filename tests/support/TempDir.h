#pragma once

#include "platform/storage/Files.h"

namespace test {

/// A fresh folder that is removed with all its files. Its name is not ASCII and holds a blank, on purpose.
class TempDir : public platform::Files {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    std::string path(std::string_view name) const { return folder() + "/" + std::string(name); }
};

} // namespace test
