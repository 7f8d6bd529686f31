#pragma once

#include "common/PrintLanguage.h"
#include "common/PrintRecord.h"

#include <string>
#include <string_view>

/// Builds a print record field by field, in the order written: label fields in the chosen
/// language, value fields with the type their table gives them.
class PrintRecordWriter {
public:
    explicit PrintRecordWriter(PrintLanguage language) : m_language(language) {}

    /// A label field: the English or the Afrikaans text.
    void label(std::string_view name, std::string_view english, std::string_view afrikaans);
    void amount(std::string_view name, double value);
    void integer16(std::string_view name, short value);
    void longInteger(std::string_view name, int value);
    void text(std::string_view name, std::string value);
    /// An amount that falls back to 0 when it is not above 0: that 0 is a 16-bit integer.
    void amountOrIntegerZero(std::string_view name, double value);

    PrintRecord take() { return std::move(m_record); }

private:
    PrintLanguage m_language;
    PrintRecord m_record;
};
