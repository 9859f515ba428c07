/*
 * Runs the name field through a cycle: it greets the player, shows the bare name while the field
 * has focus, then stores what was written and greets again. The stored name is loaded when the
 * field is bound. Both typing and leaving the field compare the text with the reveal code, which
 * decides whether the device id is visible.
 */
#include "host/shell/picker/PlayerNameField.h"

#include "common/Error.h"
#include "common/Strings.h"
#include "platform/Descriptor.h"
#include "platform/Runtime.h"
#include "platform/storage/Records.h"
#include "platform/text/TextField.h"

namespace host {

namespace {

constexpr auto RECORD = "sel_name";
constexpr auto DEFAULT_NAME = "Player";
// Used when the deployment settings give no code.
constexpr auto DEFAULT_REVEAL_CODE = "kap.url63";

} // namespace

void PlayerNameField::bindName(std::shared_ptr<platform::TextField> field) {
    playerNameField_ = std::move(field);
    const auto stored = platform::Value(runtime_.records().load(RECORD)).member("name");
    playerName_ = stored.isNone() ? DEFAULT_NAME : stored.toText();
    // On a first run the default is stored at once, so the record exists from then on.
    if (stored.isNone()) {
        save();
    }
    greet();

    // Drops the listeners of an earlier binding, which would otherwise run beside the new ones.
    editing_.clear();
    editing_ += playerNameField_->focusGained.connect([this] { clearPlayerName(); });
    editing_ += playerNameField_->changed.connect([this] { checkPlayerName(); });
    editing_ += playerNameField_->focusLost.connect([this] { setPlayerName(); });
}

void PlayerNameField::bindDeviceId(std::shared_ptr<platform::TextField> field, const std::string& deviceId) {
    deviceIdField_ = std::move(field);
    deviceIdField_->setVisible(false);
    deviceIdField_->setText(deviceId);
}

void PlayerNameField::clearPlayerName() {
    // The greeting has to go before the player types, or it would be saved as part of the name.
    // "Welcome Ana" becomes "Ana", and if "Ben" is then written, the field ends as "Welcome Ben".
    playerNameField_->setText(playerName_);
}

void PlayerNameField::checkPlayerName() {
    revealDeviceIdFor(playerNameField_->text());
}

void PlayerNameField::setPlayerName() {
    // Only an entirely empty field falls back to the default. Spaces count as a name.
    playerName_ = playerNameField_->text().empty() ? DEFAULT_NAME : playerNameField_->text();
    save();
    greet();
    // By now the field holds the greeting, so the name itself is compared.
    revealDeviceIdFor(playerName_);
}

void PlayerNameField::revealDeviceIdFor(const std::string& name) const {
    // The picker may have a name field without an id field, or bind the name first.
    if (deviceIdField_) {
        const auto revealCode = runtime_.descriptor().deployment("revealCode", DEFAULT_REVEAL_CODE);
        // Case is ignored, and any other text hides the id again.
        deviceIdField_->setVisible(common::toLower(name) == common::toLower(revealCode));
    }
}

void PlayerNameField::greet() {
    playerNameField_->setText("Welcome " + playerName_);
}

void PlayerNameField::save() const {
    try {
        runtime_.records().save(RECORD, {{"name", playerName_}});
    } catch (const common::Error& error) {
        // A name that cannot be kept is no reason to leave the picker half bound.
        runtime_.log().error(error.what());
    }
}

} // namespace host
