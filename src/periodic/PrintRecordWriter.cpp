#include "periodic/PrintRecordWriter.h"

void PrintRecordWriter::label(std::string_view name, std::string_view english,
                              std::string_view afrikaans) {
    text(name, std::string(m_language == PrintLanguage::Afrikaans ? afrikaans : english));
}

void PrintRecordWriter::amount(std::string_view name, double value) {
    m_record.push_back({std::string(name), value});
}

void PrintRecordWriter::integer16(std::string_view name, short value) {
    m_record.push_back({std::string(name), value});
}

void PrintRecordWriter::longInteger(std::string_view name, int value) {
    m_record.push_back({std::string(name), value});
}

void PrintRecordWriter::text(std::string_view name, std::string value) {
    m_record.push_back({std::string(name), std::move(value)});
}

void PrintRecordWriter::amountOrIntegerZero(std::string_view name, double value) {
    if (value > 0)
        amount(name, value);
    else
        integer16(name, 0);
}
