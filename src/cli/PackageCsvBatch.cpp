#include "cli/PackageCsvBatch.h"

#include "cli/CsvBatchFiles.h"
#include "cli/CsvCell.h"
#include "cli/CsvReader.h"
#include "cli/EchoText.h"
#include "cli/JsonObject.h"
#include "cli/OutputBuffer.h"
#include "cli/PackageOptions.h"
#include "cli/UsageError.h"
#include "package/PackageResultFields.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

/// Every result column, in order: the gross-up's and the forward package's keys together (a
/// row of one direction leaves the other's columns empty).
std::vector<std::string_view> resultColumns() {
    PackageResult forward;
    forward.direction = PackageDirection::Forward;
    std::vector<std::string_view> columns;
    for (const ResultFields& fields :
         {packageResultFields(PackageResult{}), packageResultFields(forward)}) {
        for (const ResultField& field : fields) {
            if (std::find(columns.begin(), columns.end(), field.key) == columns.end())
                columns.push_back(field.key);
        }
    }
    return columns;
}

/// Reads the rows and writes them with their results; the open files belong to the caller.
class Batch {
public:
    Batch(PackageCase base, std::string inputName, std::FILE* input, std::FILE* output)
        : m_base(std::move(base)), m_inputName(std::move(inputName)), m_reader(input),
          m_out(output), m_results(resultColumns()) {}

    /// Returns the number of rows that stopped with a message.
    std::size_t run(std::size_t& rows);

private:
    void readHeader(std::string_view raw, const std::vector<std::string_view>& cells);
    void runRow(std::string_view raw, const std::vector<std::string_view>& cells);
    [[noreturn]] void fail(const std::string& what) const;

    PackageCase m_base;
    std::string m_inputName;
    CsvReader m_reader;
    OutputBuffer m_out;
    std::vector<PackageCase::Field> m_columns;
    std::vector<std::string_view> m_results;
    std::size_t m_failed = 0;
};

void Batch::fail(const std::string& what) const {
    throw UsageError(m_inputName + " line " + std::to_string(m_reader.lineNumber()) + ": " + what);
}

void Batch::readHeader(std::string_view raw, const std::vector<std::string_view>& cells) {
    for (const std::string_view cell : cells) {
        const std::string_view name = CsvCell::trimmed(cell);
        const auto field = PackageFields::fromName(name);
        if (!field)
            fail("unknown column " + EchoText::quoted(name) +
                 " (columns are the package option names without dashes)");
        if (*field != PackageCase::OtherExpense &&
            std::find(m_columns.begin(), m_columns.end(), *field) != m_columns.end())
            fail("column " + EchoText::quoted(name) + " is given twice");
        m_columns.push_back(*field);
    }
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
    PackageCase row = m_base;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string_view cell = CsvCell::trimmed(cells[i]);
        if (cell.empty())
            continue;
        try {
            row.set(m_columns[i], cell);
        } catch (const UsageError& error) {
            fail("column " + std::string(PackageFields::name(m_columns[i])) + ": " + error.what());
        }
    }
    try {
        row.check();
    } catch (const UsageError& error) {
        fail(error.what());
    }

    const PackageCase::Run run = row.run();
    std::string& out = m_out.text();
    out.append(raw);
    if (!run.stopMessage.empty()) {
        ++m_failed;
        out.append(m_results.size(), ',');
        out += ',';
        CsvCell::append(out, run.stopMessage);
    } else {
        // The row's own results fill their columns; the other direction's stay empty.
        const ResultFields own = packageResultFields(run.result);
        for (const std::string_view column : m_results) {
            out += ',';
            const auto field = std::find_if(
                own.begin(), own.end(), [column](const ResultField& f) { return f.key == column; });
            if (field != own.end())
                out += JsonObject::valueOf(*field);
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

int runPackageCsvBatch(const CommandLine& options, const std::vector<std::string>& otherExpenses,
                       const CliEnvironment& environment) {
    PackageCase base = PackageOptions::baseCase(options, otherExpenses, environment);
    CsvBatchFiles files(options, environment);

    std::size_t rows = 0;
    Batch batch(std::move(base), files.inputName(), files.input(), files.output());
    const std::size_t failed = batch.run(rows);
    files.commit();
    if (failed > 0) {
        std::fprintf(environment.err,
                     "trelvan-calc: %zu of %zu packages stopped (see the error column)\n", failed,
                     rows);
        return 2;
    }
    return 0;
}
