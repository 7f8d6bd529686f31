#pragma once

/// Wording of a tax report: the period tax checks write the label texts of this language into
/// their print records. Kept as a 16-bit integer; any other value selects no wording.
enum class PrintLanguage : short {
    English = 0,
    Afrikaans = 1,
};
