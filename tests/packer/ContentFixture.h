#pragma once

#include "packer/install/Installer.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace test {

/// A content folder, a cache and an installation, all empty at first.
class ContentFixture : public testing::Test {
protected:
    /// The message of the error that `work` throws; empty when it throws none.
    static std::string errorOf(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    /// Runs the packer afresh, as a new build does.
    void install(unsigned threads = 2) const {
        const packer::Sources sources(content.folder());
        const packer::Workshop workshop(sources, cache, threads);
        packer::Installer(workshop, app.folder()).run();
    }

    TempDir content;
    TempDir cacheFolder;
    TempDir app;
    packer::Cache cache{cacheFolder.folder()};
};

} // namespace test
