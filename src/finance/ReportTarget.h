#pragma once

/// Where a financial calculator's print goes: the report file in the program folder and the
/// preview window's title (none for a plain loan printout), and whether that title is set for
/// the printer as well as for the preview.
struct ReportTarget {
    const char* reportFile;
    const char* previewTitle; ///< nullptr: no title is set
    bool titleOnBothDestinations;
};
