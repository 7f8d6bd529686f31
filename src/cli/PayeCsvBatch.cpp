#include "cli/PayeCsvBatch.h"

#include "cli/CsvBatchFiles.h"
#include "cli/CsvCell.h"
#include "cli/CsvReader.h"
#include "cli/EchoText.h"
#include "cli/NumberText.h"
#include "cli/OutputBuffer.h"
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
        const std::string_view name = CsvCell::trimmed(cell);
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
        const std::string_view cell = CsvCell::trimmed(cells[i]);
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
        CsvCell::append(out, m_outcome.error->title + ": " + m_outcome.error->text);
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
    rows = readCsvBatch(
        m_reader, m_inputName,
        [this](std::string_view raw, const std::vector<std::string_view>& cells) {
            readHeader(raw, cells);
        },
        [this](std::string_view raw, const std::vector<std::string_view>& cells) {
            runRow(raw, cells);
        });
    if (!m_out.flush())
        throw UsageError("the output could not be written");
    return m_failed;
}

} // namespace

int runPayeCsvBatch(const CommandLine& options, const CliEnvironment& environment) {
    PayeCase base = PayeOptions::baseCase(options, environment);
    CsvBatchFiles files(options, environment);

    std::size_t rows = 0;
    Batch batch(std::move(base), options.has("period"), files.inputName(), files.input(),
                files.output());
    const std::size_t failed = batch.run(rows);
    files.commit();
    if (failed > 0) {
        std::fprintf(environment.err,
                     "trelvan-calc: %zu of %zu rows failed their check (see the error column)\n",
                     failed, rows);
        return 2;
    }
    return 0;
}
