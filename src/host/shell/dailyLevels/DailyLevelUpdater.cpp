/*
 * Compares the server's index of a channel with the stored version tags and downloads the files
 * that differ. The constructor puts up the screen and requests the index, onIndex queues a loader
 * for each outdated file, and from then on two things run side by side: each loader that ends
 * starts the next, while a check on every frame moves the bar and notices when nothing is
 * downloading any more. The index request, the skip signal and the frame check all live in
 * connections_, so clearing it silences them together.
 */
#include "host/shell/dailyLevels/DailyLevelUpdater.h"

#include "common/Error.h"
#include "common/Numbers.h"
#include "common/Url.h"
#include "common/Xml.h"
#include "host/settings/FileStorage.h"
#include "host/shell/dailyLevels/DailyLevelUpdaterUI.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace host {

DailyLevelUpdater::DailyLevelUpdater(platform::Runtime& runtime, const std::string& channelName,
                                     std::function<void()> completion, const DailyLevelLimits& limits)
    : runtime_(runtime),
      completion_(std::move(completion)),
      limits_(limits),
      folderAddress_(runtime.descriptor().deployment("gameDataServer") + "daily_level/" + channelName + "/"),
      screen_(runtime.stage().add<DailyLevelUpdaterUI>(runtime)) {
    connections_ += screen_->skipped.connect([this] { finish(); });
    connections_ += runtime_.http().send({.url = folderAddress_},
                                         {
                                             .done = [this](const std::string& text) { onIndex(text); },
                                             .failed = [this](const auto&) { finish(); },
                                         });
}

DailyLevelUpdater::~DailyLevelUpdater() {
    cleanUp();
}

void DailyLevelUpdater::onIndex(const std::string& text) {
    common::XmlDocument index;
    try {
        // A parse that fails ends the update like a missing index does, so the completion still
        // runs.
        index = common::XmlDocument::parse(text, "daily level index");
    } catch (const common::Error& error) {
        runtime_.log().error(error.what());
        finish();
        return;
    }
    phase_ = Phase::Downloading;
    for (const auto file : index.root().children("file")) {
        downloadIfOutdated({common::attribute(file, "name"), common::attribute(file, "md5"),
                            common::parseInteger(common::attribute(file, "size")).value_or(0)});
    }
    // One at a time: an index may list many large files, and each goes on from where the last one ended.
    startNextDownload();
    // Connected before the direct call below, since that call may finish the update and must then
    // find this connection in order to clear it. With nothing outdated the update thus ends here
    // and not a frame later.
    connections_ += runtime_.scheduler().onFrame([this] { followDownloads(); });
    followDownloads();
}

// The name comes from the server and becomes a storage path, so one that is not valid is skipped
// and the rest of the index still counts.
void DailyLevelUpdater::downloadIfOutdated(const DailyLevelFileLoader::Entry& entry) {
    if (!platform::Files::isValidName(entry.name)) {
        return;
    }
    // A stored copy that would not load is removed by whoever tried it: fetching it again is what mends it.
    const bool missing = !FileStorage(runtime_).getStorageDirectory().exists(entry.name);
    if (missing || storedTag(entry.name) != entry.md5) {
        // The loader can be neither copied nor moved, so it is built in place in a list, which
        // leaves its elements where they are as it grows.
        downloads_.emplace_back(runtime_, entry, limits_.stallTime, [this] { startNextDownload(); });
    }
}

// Finding none left to start is the normal end of the chain: followDownloads then sees no active
// download and finishes.
void DailyLevelUpdater::startNextDownload() {
    const auto next = std::ranges::find(downloads_, false, &DailyLevelFileLoader::started);
    if (next == downloads_.end()) {
        return;
    }
    std::size_t spent = 0;
    // Bytes of failed downloads count too, so failures cannot stretch the budget.
    for (const auto& download : downloads_) {
        spent += download.received();
    }
    // The sizes are unsigned, so spent is capped first to keep the difference from wrapping round.
    // By default, after 100 MiB 412 are left and the 256 MiB file limit decides; after 300 MiB
    // only 212 are left and they decide.
    const std::size_t left = limits_.mostBytes - std::min(spent, limits_.mostBytes);
    const auto& name = next->entry().name;
    next->startDownload(folderAddress_ + common::encodeComponent(name, "/"), name,
                        std::min(left, limits_.largestFile));
}

std::string DailyLevelUpdater::storedTag(const std::string& name) const {
    try {
        // A tag that cannot be read must not break off the loop over the index, so the error stops
        // here.
        return FileStorage(runtime_).getStorageDirectory().read(DailyLevelFileLoader::tagFileOf(name));
    } catch (const common::Error&) {
        return "";
    }
}

void DailyLevelUpdater::followDownloads() {
    // An empty list passes this test as well, so the division below never meets a count of zero.
    if (std::ranges::none_of(downloads_, &DailyLevelFileLoader::downloading)) {
        finish();
        return;
    }
    // Every file weighs the same whatever its size: with four files, two ended, one half loaded
    // and one waiting, the bar stands at 2.5 / 4 = 0.625.
    double sum = 0;
    for (const auto& download : downloads_) {
        sum += download.progress();
    }
    screen_->setProgress(sum / static_cast<double>(downloads_.size()));
}

// Runs again from the destructor after finish, so each step has to bear repetition. Cancelling a
// loader does not call its ended callback, so no further download starts from here.
void DailyLevelUpdater::cleanUp() {
    connections_.clear();
    for (auto& download : downloads_) {
        download.cancel();
    }
    screen_->destroy();
}

void DailyLevelUpdater::finish() {
    if (phase_ == Phase::Done) {
        return;
    }
    // Set before anything else, so that a call of finish made during the clean-up or the
    // completion returns at once.
    phase_ = Phase::Done;
    cleanUp();
    try {
        // The callable is moved out of the member and runs from a temporary, so it stays alive
        // even if the completion destroys this updater. Nothing after it may touch a member.
        std::exchange(completion_, nullptr)();
    } catch (const std::exception&) {
        // What follows the update is not the update's concern.
    }
}

} // namespace host
