#pragma once

// What the command `tree` answers.

#include "platform/modules/Value.h"

namespace platform {
class Node;
}

namespace driver {

/// The visible descendants of `root` in paint order, each with its bounds on the stage and the opacity with
/// which it is drawn.
platform::Value::List listVisibleNodes(const platform::Node& root);

} // namespace driver
