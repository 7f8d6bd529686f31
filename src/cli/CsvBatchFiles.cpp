#include "cli/CsvBatchFiles.h"

#include "cli/CsvReader.h"
#include "cli/EchoText.h"
#include "cli/OutputTarget.h"
#include "cli/UsageError.h"

#include <filesystem>
#include <vector>

CsvBatchFiles::CsvBatchFiles(const CommandLine& options, const CliEnvironment& environment)
    : m_inputName(options.value("csv").value_or("-")), m_standardOutput(environment.out) {
    const bool fromStdin = m_inputName == "-";
    m_input = fromStdin ? stdin : std::fopen(m_inputName.c_str(), "rb");
    m_ownsInput = !fromStdin && m_input;
    if (!m_input)
        throw UsageError("--csv: " + EchoText::quoted(m_inputName) + " cannot be opened");

    // Two runs to the same file never mix their rows.
    if (const auto outName = options.value("out")) {
        std::vector<std::filesystem::path> readFiles;
        if (!fromStdin)
            readFiles.emplace_back(m_inputName);
        if (const auto settings = options.value("settings"))
            readFiles.emplace_back(*settings);
        try {
            OutputTarget::refuseOwnFiles("--out", *outName, environment, readFiles);
            m_outFile.emplace(*outName, "--out");
        } catch (...) {
            if (m_ownsInput)
                std::fclose(m_input);
            throw;
        }
    }
}

CsvBatchFiles::~CsvBatchFiles() {
    if (m_ownsInput)
        std::fclose(m_input);
}

void CsvBatchFiles::commit() {
    if (m_outFile)
        m_outFile->commit();
}

std::size_t readCsvBatch(CsvReader& reader, const std::string& inputName,
                         const CsvRecordHandler& header, const CsvRecordHandler& row) {
    std::string_view raw;
    std::vector<std::string_view> cells;
    if (!reader.next(raw, cells))
        throw UsageError(inputName + " is empty (it needs a header row)");
    header(raw, cells);
    std::size_t rows = 0;
    while (reader.next(raw, cells)) {
        if (raw.empty())
            continue;
        row(raw, cells);
        ++rows;
    }
    if (reader.readFailed())
        throw UsageError(inputName + " could not be read to its end");
    return rows;
}
