#pragma once

class QMdiArea;

/// Window > Tile: the open child windows side by side in a grid that fills the main window's
/// area. A window is never made smaller than its own minimum: a column or row widens to hold
/// it, and what no longer fits is reached by the area's scroll bars. The main window itself is
/// never resized (Qt's own tiling grows it until every window fits, off the screen).
namespace SubWindowTiling {

void tile(QMdiArea& area);

} // namespace SubWindowTiling
