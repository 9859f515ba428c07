#pragma once

#include "host/extensions/QMNotifyExtension.h"

namespace host {

struct Environment;

/// Has the notification service poll each channel that the setting `not` names. A channel that fails is
/// logged, and the others are still set up. `context` is the extension's, shared by the channels' bridges.
void startPollChannels(Environment& environment, QMNotifyExtension::SharedContext& context);

} // namespace host
