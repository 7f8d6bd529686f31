#include "cli/CsvBatchFiles.h"

#include "cli/OutputError.h"
#include "cli/OutputOption.h"

#include <cerrno>
#include <cstring>

namespace {

std::optional<OutputOptionFile> outFile(const CommandLine& options,
                                        const CliEnvironment& environment) {
    const auto name = options.value("out");
    if (!name)
        return std::nullopt;
    OutputOption::check("--out", *name, options, environment);
    return std::optional<OutputOptionFile>(std::in_place, "--out", *name);
}

} // namespace

CsvBatchFiles::CsvBatchFiles(const CommandLine& options, const CliEnvironment& environment)
    : m_input("--csv", options.value("csv").value_or("-")),
      m_outName(options.value("out").value_or("")), m_outFile(outFile(options, environment)),
      m_buffer(m_outFile ? m_outFile->stream() : environment.out) {}

void CsvBatchFiles::finish() {
    if (!m_buffer.flush()) {
        const std::string reason = std::strerror(m_buffer.error() != 0 ? m_buffer.error() : EIO);
        if (m_outFile)
            throw OutputError(OutputOption::cannotWrite("--out", m_outName, reason));
        throw OutputError("the standard output could not be written (" + reason + ")");
    }
    if (m_outFile)
        m_outFile->commit();
}
