#pragma once

/// The wording of a tax report, as a 16-bit value: it selects the label texts a print record
/// carries (or the report file a calculator chooses). No other value writes labels.
enum class PrintLanguage : short {
    English = 0,
    Afrikaans = 1,
};
