#pragma once

// The start-up's steps that put the window and the stage into the modes that the settings ask for.

#include "platform/loop/Connection.h"

namespace host {

struct Environment;

/// Only under `ctx` "desktop": `wid` and `hei`.
void sizeDesktopWindow(Environment& environment);

/// The modes of `stg` in which the stage is not stretched. Until the result ends, each resize is logged.
platform::Connection applyUnscaledMode(Environment& environment);

/// The stretched modes of `stg`, the idle mode, and `qua`.
void applyDisplayModes(Environment& environment);

} // namespace host
