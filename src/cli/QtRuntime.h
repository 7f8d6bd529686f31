#pragma once

/// The Qt runtime trelvan-calc needs to read the settings database (the SQLite driver is a Qt
/// plugin): one core application, made on first use. A print starts a widget application
/// instead, through the print module (PrintModule), before anything else asks for one.
namespace QtRuntime {

/// Keeps Qt's own notices off the error stream and picks the offscreen platform, since the
/// command line has no display; called before any Qt application starts.
void quietQtNotices();

/// Starts the core application unless an application already runs.
void ensure();

} // namespace QtRuntime
