#pragma once

/// Where a report goes when it runs, as a 16-bit value: the preview window or the printer. Any
/// other value runs no report.
enum class PrintDestination : short {
    Preview = 0, ///< the preview window, from which the user can print or export
    Printer = 1, ///< straight to the default printer
};
