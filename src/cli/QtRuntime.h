#pragma once

/// The Qt runtime trelvan-calc needs to read the settings database (the SQLite driver is a Qt
/// plugin) and to lay out a report (fonts): one application object on the offscreen platform,
/// made on first use, since the command line has no display.
namespace QtRuntime {

void ensure();

} // namespace QtRuntime
