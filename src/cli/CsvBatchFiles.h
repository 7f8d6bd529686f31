#pragma once

#include "cli/AtomicOutputFile.h"
#include "cli/CliEnvironment.h"
#include "cli/CommandLine.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvReader;

/// The two files of a CSV batch: the input (--csv FILE, "-" for standard input) and where the
/// rows go (--out FILE, written whole or not at all, else standard output). An --out file that
/// is the input, the --settings file or one of the program's databases is refused.
class CsvBatchFiles {
public:
    /// Throws UsageError when the input cannot be opened or the output is refused.
    CsvBatchFiles(const CommandLine& options, const CliEnvironment& environment);
    ~CsvBatchFiles();
    CsvBatchFiles(const CsvBatchFiles&) = delete;
    CsvBatchFiles& operator=(const CsvBatchFiles&) = delete;

    const std::string& inputName() const { return m_inputName; }
    std::FILE* input() const { return m_input; }
    std::FILE* output() const { return m_outFile ? m_outFile->stream() : m_standardOutput; }

    /// The --out file replaces its target (nothing to do for standard output). Without it, a
    /// failed run leaves an existing file as it was.
    void commit();

private:
    std::string m_inputName;
    std::FILE* m_input = nullptr;
    bool m_ownsInput = false;
    std::optional<AtomicOutputFile> m_outFile;
    std::FILE* m_standardOutput;
};

/// A record of a CSV file as CsvReader gives it: its raw text and its cells.
using CsvRecordHandler =
    std::function<void(std::string_view raw, const std::vector<std::string_view>& cells)>;

/// Reads a batch's whole input: the header row to `header`, then every record that is not an
/// empty line to `row`. Throws UsageError (naming the input) for a file without a header row or
/// one that cannot be read to its end. Returns the number of rows.
std::size_t readCsvBatch(CsvReader& reader, const std::string& inputName,
                         const CsvRecordHandler& header, const CsvRecordHandler& row);
