/*
 * Copies written debug text to the device log, to a text field on the screen, or to both, as the
 * `dbg` setting had it at construction. The field is made when the first text arrives and then
 * collects lines. A click on it discards the oldest part of the text, and the field hides once
 * nothing is left.
 */
#include "host/DebugOutput.h"

#include "host/extensions/WrapperTools.h"
#include "host/settings/Environment.h"
#include "platform/Runtime.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace host {

namespace {

constexpr std::size_t CHARACTERS_PER_PAGE = 500;

/// What follows the first `count` characters of a UTF-8 text.
std::string after(const std::string& text, std::size_t count) {
    // Continuation bytes of UTF-8 have the form 10xxxxxx and are skipped without touching `count`,
    // so the cut cannot split a character. With "aéb" and a count of 2, the two bytes of "é" count
    // once and "b" is returned. A text of `count` characters or fewer gives an empty string.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool beginsCharacter = (text[at] & 0xC0) != 0x80;
        if (beginsCharacter && count-- == 0) {
            return text.substr(at);
        }
    }
    return "";
}

} // namespace

DebugOutput::DebugOutput(Environment& environment, const WrapperTools& tools, platform::Container& root)
    : environment_(environment), tools_(tools), root_(root) {
    const bool onScreen = environment.settings.is("dbg", "true");
    if (onScreen || environment.settings.is("dbg", "logcat")) {
        connections_ +=
            environment.debug.written.connect([this](const std::string& text) { logToDevice(text); });
    }
    if (onScreen) {
        connections_ +=
            environment.debug.written.connect([this](const std::string& text) { showText(text); });
    }
}

void DebugOutput::logToDevice(const std::string& text) const {
    tools_.logDebug("QMGameWrapper", text);
}

void DebugOutput::showText(const std::string& text) {
    // Made on demand, so a run that shows no text adds no field to the root.
    if (!field_) {
        setupTextDebug();
    }
    field_->appendText(text + "\n");
    // An earlier click may have emptied and hidden the field, so each new text shows it again.
    field_->setVisible(true);
}

void DebugOutput::setupTextDebug() {
    field_ =
        root_.add<platform::TextField>(environment_.runtime.fonts(), platform::TextFormat{.color = 0xFF0000});
    field_->setName("debugText");
    field_->setSelectable(false);
    field_->setMultiline(true);
    field_->setWordWrap(true);
    field_->setSize(600, 600);
    field_->setBackground(0xFFFFFF);
    connections_ += field_->clicked.connect([this](auto&) { hideText(); });
}

void DebugOutput::hideText() {
    // With 1200 characters, the first click leaves 700, the second 200, and the third empties the
    // field and hides it.
    field_->setText(after(field_->text(), CHARACTERS_PER_PAGE));
    field_->setVisible(!field_->text().empty());
}

} // namespace host
