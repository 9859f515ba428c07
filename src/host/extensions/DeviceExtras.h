#pragma once

// Extensions that the start-up switches on and then leaves alone. Their failures are logged.

namespace host {

struct Environment;

/// Creates the mobile extension pack and, when the setting `loc` is "true", has it send a test notification.
void startMobilePack(Environment& environment);

void startAudioEnhancement(Environment& environment);

} // namespace host
