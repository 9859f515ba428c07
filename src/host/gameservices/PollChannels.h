#pragma once

namespace host {

struct Environment;

/// Has the notification service poll each channel that the setting `not` names. A channel that fails is
/// logged, and the others are still set up.
void startPollChannels(Environment& environment);

} // namespace host
