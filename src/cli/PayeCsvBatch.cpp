#include "cli/PayeCsvBatch.h"

#include "cli/AtomicOutputFile.h"
#include "cli/CsvReader.h"
#include "cli/EchoText.h"
#include "cli/NumberText.h"
#include "cli/OutputBuffer.h"
#include "cli/OutputTarget.h"
#include "cli/PayeCalculator.h"
#include "cli/PayeOptions.h"
#include "cli/UsageError.h"
#include "periodic/CheckResultFields.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

/// A stream the batch opened itself (closed at the end), or one it was given (left open).
class Stream {
public:
    Stream(std::FILE* file, bool owned) : m_file(file), m_owned(owned) {}
    ~Stream() { close(); }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    std::FILE* get() const { return m_file; }
    void close() {
        if (m_file && m_owned)
            std::fclose(m_file);
        m_file = nullptr;
    }

private:
    std::FILE* m_file;
    bool m_owned;
};

void appendCsvText(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

/// Reads the rows and writes them with their results; the open files belong to the caller.
class Batch {
public:
    Batch(PayeCase base, bool hasPeriodOption, std::string inputName, std::FILE* input,
          std::FILE* output)
        : m_base(std::move(base)), m_inputName(std::move(inputName)), m_reader(input),
          m_out(output), m_hasPeriodOption(hasPeriodOption) {}

    /// Returns the number of rows whose check failed.
    std::size_t run(std::size_t& rows);

private:
    void readHeader(std::string_view raw, const std::vector<std::string_view>& cells);
    void runRow(std::string_view raw, const std::vector<std::string_view>& cells);
    [[noreturn]] void fail(const std::string& what) const;

    PayeCase m_base;
    std::string m_inputName;
    CsvReader m_reader;
    OutputBuffer m_out;
    bool m_hasPeriodOption;
    std::vector<PayeCase::Field> m_columns;
    std::size_t m_periodColumn = std::string_view::npos;
    std::vector<std::string_view> m_results; ///< the result columns, by name
    PayeCalculator m_calculator;
    PayeOutcome m_outcome;
    std::size_t m_failed = 0;
};

void Batch::fail(const std::string& what) const {
    throw UsageError(m_inputName + " line " + std::to_string(m_reader.lineNumber()) + ": " + what);
}

void Batch::readHeader(std::string_view raw, const std::vector<std::string_view>& cells) {
    bool hasPeriodColumn = false;
    for (const std::string_view cell : cells) {
        std::string_view name = cell;
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        const auto field = PayeFields::fromName(name);
        if (!field)
            fail("unknown column " + EchoText::quoted(name) +
                 " (columns are the paye option names without dashes)");
        for (const PayeCase::Field seen : m_columns) {
            if (seen == *field)
                fail("column " + EchoText::quoted(name) + " is given twice");
        }
        if (*field == PayeCase::Period) {
            hasPeriodColumn = true;
            m_periodColumn = m_columns.size();
        }
        m_columns.push_back(*field);
    }
    if (!hasPeriodColumn && !m_hasPeriodOption)
        throw UsageError("give --period or a 'period' column in " + m_inputName);
    // Rows of one period give that period's results; rows that name their own periods give
    // every result column, empty where a row's check has none.
    m_results =
        hasPeriodColumn ? CheckResultFields::allKeys() : CheckResultFields::keysOf(m_base.period);
    std::string& out = m_out.text();
    out.append(raw);
    for (const std::string_view column : m_results) {
        out += ',';
        out.append(column);
    }
    out.append(",error\n");
}

void Batch::runRow(std::string_view raw, const std::vector<std::string_view>& cells) {
    if (cells.size() != m_columns.size())
        fail(std::to_string(cells.size()) + " cells, the header has " +
             std::to_string(m_columns.size()));
    PayeCase row = m_base;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string_view cell = cells[i];
        while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t'))
            cell.remove_prefix(1);
        if (cell.empty()) {
            if (i == m_periodColumn && !m_hasPeriodOption)
                fail("no period (fill the period column or give --period)");
            continue;
        }
        try {
            row.set(m_columns[i], cell);
        } catch (const UsageError& error) {
            fail("column " + std::string(PayeFields::name(m_columns[i])) + ": " + error.what());
        }
    }
    try {
        row.checkForPeriod();
    } catch (const UsageError& error) {
        fail(error.what());
    }

    m_calculator.run(row, m_outcome);
    std::string& out = m_out.text();
    out.append(raw);
    if (m_outcome.error) {
        ++m_failed;
        out.append(m_results.size(), ',');
        out += ',';
        appendCsvText(out, m_outcome.error->title + ": " + m_outcome.error->text);
    } else {
        // A row's own results fill their columns; a column its period lacks stays empty.
        const ResultFields& own = m_outcome.fields;
        std::size_t next = 0;
        for (const std::string_view column : m_results) {
            out += ',';
            if (next < own.size() && own[next].key == column) {
                NumberText::appendResult(out, std::get<double>(own[next].value), own[next].unit);
                ++next;
            }
        }
        out += ',';
    }
    out += '\n';
    m_out.written();
}

std::size_t Batch::run(std::size_t& rows) {
    std::string_view raw;
    std::vector<std::string_view> cells;
    if (!m_reader.next(raw, cells))
        throw UsageError(m_inputName + " is empty (it needs a header row)");
    readHeader(raw, cells);
    rows = 0;
    while (m_reader.next(raw, cells)) {
        if (raw.empty())
            continue;
        runRow(raw, cells);
        ++rows;
    }
    if (m_reader.readFailed())
        throw UsageError(m_inputName + " could not be read to its end");
    if (!m_out.flush())
        throw UsageError("the output could not be written");
    return m_failed;
}

} // namespace

int runPayeCsvBatch(const CommandLine& options, const CliEnvironment& environment) {
    PayeCase base = PayeOptions::baseCase(options, environment);
    const std::string inputName = options.value("csv").value_or("-");
    const bool fromStdin = inputName == "-";
    Stream input(fromStdin ? stdin : std::fopen(inputName.c_str(), "rb"), !fromStdin);
    if (!input.get())
        throw UsageError("--csv: " + EchoText::quoted(inputName) + " cannot be opened");

    // An --out file is written whole or not at all: a failed run leaves an existing file as it
    // was, and two runs to the same file never mix their rows.
    const auto outName = options.value("out");
    std::optional<AtomicOutputFile> outFile;
    if (outName) {
        std::vector<std::filesystem::path> readFiles;
        if (!fromStdin)
            readFiles.emplace_back(inputName);
        if (const auto settings = options.value("settings"))
            readFiles.emplace_back(*settings);
        OutputTarget::refuseOwnFiles("--out", *outName, environment, readFiles);
        outFile.emplace(*outName, "--out");
    }

    std::size_t rows = 0;
    Batch batch(std::move(base), options.has("period"), inputName, input.get(),
                outFile ? outFile->stream() : environment.out);
    const std::size_t failed = batch.run(rows);
    if (outFile)
        outFile->commit();
    if (failed > 0) {
        std::fprintf(environment.err,
                     "trelvan-calc: %zu of %zu rows failed their check (see the error column)\n",
                     failed, rows);
        return 2;
    }
    return 0;
}
